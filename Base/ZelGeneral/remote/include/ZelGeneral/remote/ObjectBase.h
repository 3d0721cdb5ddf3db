// ObjectBase: what a proxy object and its remote object share: the object
// id and the two ProxyAidMails that carry the request object and the reply
// object. The objects themselves belong to the derived class; the base only
// points at them.
#ifndef ZELGENERAL_REMOTE_OBJECTBASE_H
#define ZELGENERAL_REMOTE_OBJECTBASE_H

#include <cstdint>

#include "ZelGeneral/remote/ProxyAidMail.h"

class ZelObject;

class ObjectBase {
public:
    ObjectBase(std::int32_t objectId, ZelObject* request, ZelObject* reply)
        : m_replyMail(objectId, reply), m_requestMail(objectId, request), m_objectId(objectId)
    {
    }

    std::int32_t getObjectId() const { return m_objectId; }

protected:
    ~ObjectBase() = default;

    ProxyAidMail m_replyMail;
    ProxyAidMail m_requestMail;
    std::int32_t m_objectId;
};

#endif
