// RemoteObject: the answering side of a service that other modules reach
// by object id. The module's aid process hands it each request mail that
// carries its object id; the object fills its request object from the mail,
// runs execute and answers with its reply object, which the aid process
// sends back to the sender of the request.
#ifndef ZELGENERAL_REMOTE_REMOTEOBJECT_H
#define ZELGENERAL_REMOTE_REMOTEOBJECT_H

#include <cstdint>

#include "ZelGeneral/remote/ProxyAidMail.h"

class ZelMail;
class ZelObject;

class RemoteObject {
public:
    explicit RemoteObject(std::int32_t objectId);
    virtual ~RemoteObject();
    RemoteObject(const RemoteObject&) = delete;
    RemoteObject& operator=(const RemoteObject&) = delete;

    std::int32_t getObjectId() const { return m_objectId; }

    // Fills the request from the mail, runs execute and answers the reply
    // mail to send back. A mail for another object id is a failed check and
    // is answered with the reply as it was, without execute.
    ProxyAidMail handleRequest(ZelMail& mail);

protected:
    // The derived class's request and reply objects.
    virtual ZelObject& requestObject() = 0;
    virtual ZelObject& replyObject() = 0;
    virtual void execute() = 0;

private:
    std::int32_t m_objectId;
};

#endif
