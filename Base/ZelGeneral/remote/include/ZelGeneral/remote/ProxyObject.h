// ProxyObject: the asking side of a service that another module offers as
// a remote object with the same object id. The proxy registers with the
// program's ProxyAidProcess, which hands it each reply mail for its id on
// the aid process's thread: the reply object is filled from the mail, the
// replyReceived hook runs and the reply event is set.
//
// request sends the request object from the proxy aid process (so the
// reply comes back there) to a remote aid process and waits for the reply.
// The wire form carries no request number: a reply that arrives after its
// request timed out is taken as the answer of the next request, so callers
// keep one request at a time per proxy and treat a time-out as "no answer".
#ifndef ZELGENERAL_REMOTE_PROXYOBJECT_H
#define ZELGENERAL_REMOTE_PROXYOBJECT_H

#include <cstdint>

#include "Hw/OsEvent.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/remote/ObjectBase.h"

class ProxyAidProcess;
class ZelMail;

class ProxyObject : public ObjectBase {
public:
    // The objects belong to the derived class. Registers with the proxy aid
    // process, creating it when needed.
    ProxyObject(std::int32_t objectId, ZelObject* request, ZelObject* reply);
    // Withdraws (when the derived class has not).
    virtual ~ProxyObject();
    ProxyObject(const ProxyObject&) = delete;
    ProxyObject& operator=(const ProxyObject&) = delete;

    // On the aid process's thread: reads the reply, runs the hook, sets the
    // event.
    virtual void onReply(const ZelMail& mail);
    // Runs after the reply object has been filled; nothing by default.
    virtual void replyReceived();

    bool isReplySet() { return m_replyEvent.isSet(); }

protected:
    // Unregisters from the aid process, waiting for a reply being handed to
    // this object; no reply reaches it afterwards. A derived class whose
    // request or reply objects are its own members calls it first in its
    // destructor, before they go. Calling it again does nothing.
    void withdraw();
    // Clears the reply event, sends the request object to the remote aid
    // process and waits up to the time-out for the reply; true when it came.
    bool request(const ProcessIdent& remoteAidProcess, std::uint32_t milliseconds);
    // Held while onReply fills the reply object; derived classes hold it
    // while they read it.
    zel::thread::CriticalSection& replyLock() { return m_replyLock; }

private:
    OsEvent m_replyEvent;
    ProxyAidProcess* m_process;
    zel::thread::CriticalSection m_replyLock;
};

#endif
