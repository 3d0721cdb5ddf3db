// AidProcess<Object>: the routing process of one side of the remote
// objects. It keeps the objects registered with it (not owned) and hands
// every ProxyAidMail it receives to the first registered object with the
// mail's object id; a mail for an id that no object has is dropped without
// report, a mail of another id is a failed check naming the process's
// source and line and is dropped too.
//
// The registrations are guarded by a lock, so objects may come and go while
// the loop runs; an object that goes waits for a delivery to it to end.
#ifndef ZELGENERAL_REMOTE_AIDPROCESS_H
#define ZELGENERAL_REMOTE_AIDPROCESS_H

#include <cstdint>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelMail;

template <class Object>
class AidProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kAidProcess, StackSize{0x4000}, MailboxSize{200}};

    // Appended at the end: of two objects with one id the first stays the
    // one that receives.
    void registerObject(Object* object);
    // An object that is not registered (any more) is left as it is.
    void unregisterObject(Object* object);

    // Waits for mails for ever and routes each.
    void run() override;
    // Routes one mail on the calling thread.
    void route(ZelMail& mail);

protected:
    // The process of the logical process number on this module.
    AidProcess(std::int32_t logicalNumber, const char* name, const char* source, std::int32_t reportLine);

    virtual void deliver(Object& object, const ZelMail& mail) = 0;

private:
    const char* m_source;
    std::int32_t m_reportLine;
    zel::thread::CriticalSection m_lock;
    ZelList<Object*> m_objects;
};

#endif
