// GlobalResourceManager: the process "GLOBAL_RES_MGR" (process id -85,
// priority 31) that hands out the global resources of the whole system. It
// runs on module number 0 only. Requests per resource are granted first come
// first served; the holder's release passes the resource to the next
// waiting requester. At most 20 resource ids are known.
//
// Refused without an answer, each with a failed check: mails that are no
// GlobalResourceMail, unknown kinds, a release by a process that does not
// hold the resource, and a request from a process that already holds or
// waits for that resource (which would otherwise wait behind itself for
// ever).
#ifndef ZELGENERAL_GLOBALRES_GLOBALRESOURCEMANAGER_H
#define ZELGENERAL_GLOBALRES_GLOBALRESOURCEMANAGER_H

#include <cstdint>
#include <deque>

#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelMail;

class GlobalResourceManager : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = -85;
    static constexpr ProcessSetup kSetup{TaskPriority::kGlobalResourceManager, StackSize{0x4000}, MailboxSize{200}};
    static constexpr long kMaxResources = 20;

    GlobalResourceManager();

    // For ever: the next mail, handled.
    void run() override;
    // One request or release; answers go out with send.
    void handle(ZelMail& mail);

    // The holder of a resource; false when it is free or unknown.
    bool getHolder(std::int32_t resourceId, ProcessIdent& holder) const;

private:
    struct Item {
        bool taken = false;
        ProcessIdent holder;
        std::deque<ProcessIdent> waiting;
    };

    void request(Item& item, const ProcessIdent& sender, std::int32_t resourceId);
    void release(Item& item, const ProcessIdent& sender, std::int32_t resourceId);

    ZelMap<std::int32_t, Item> m_items;
};

#endif
