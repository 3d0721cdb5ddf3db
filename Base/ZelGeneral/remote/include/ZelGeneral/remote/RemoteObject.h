// RemoteObject: the answering side of a service that other modules reach by
// object id. It registers with the program's RemoteAidProcess, which hands
// it each request mail for its id on the aid process's thread: the request
// object is filled from the mail, execute computes the reply object, and
// the reply goes back from the aid process to the sender of the request.
#ifndef ZELGENERAL_REMOTE_REMOTEOBJECT_H
#define ZELGENERAL_REMOTE_REMOTEOBJECT_H

#include <cstdint>

#include "ZelGeneral/remote/ObjectBase.h"

class RemoteAidProcess;
class ZelMail;

class RemoteObject : public ObjectBase {
public:
    // The objects belong to the derived class. Registers with the remote
    // aid process, creating it when needed.
    RemoteObject(std::int32_t objectId, ZelObject* request, ZelObject* reply);
    // Withdraws (when the derived class has not).
    virtual ~RemoteObject();
    RemoteObject(const RemoteObject&) = delete;
    RemoteObject& operator=(const RemoteObject&) = delete;

    // Computes the reply object from the request object.
    virtual void execute() = 0;
    // Reads the request, executes, answers the mail's sender (waiting for
    // room in its mailbox as the mail server's send does).
    virtual void onRequest(const ZelMail& mail);

protected:
    // Unregisters from the aid process, waiting for a request being handled
    // by this object; no request reaches it afterwards. A derived class
    // whose request or reply objects are its own members calls it first in
    // its destructor, before they go. Calling it again does nothing.
    void withdraw();

private:
    RemoteAidProcess* m_process;
};

#endif
