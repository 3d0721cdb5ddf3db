// ProxyAidMail (message id -15): carries the request or the reply object of
// a remote object between modules. Payload: the object id (4 bytes,
// little-endian), then, when the mail has an object, the object's byte form
// in the room left. Reading takes the object id and lets the object, if
// any, read itself.
#ifndef ZELGENERAL_REMOTE_PROXYAIDMAIL_H
#define ZELGENERAL_REMOTE_PROXYAIDMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class ZelObject;

class ProxyAidMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -15;

    // The object is not owned; null carries the object id alone.
    explicit ProxyAidMail(std::int32_t objectId = 0, ZelObject* object = nullptr)
        : Message(kMessageId), m_objectId(objectId), m_object(object)
    {
    }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t getObjectId() const { return m_objectId; }
    void setObjectId(std::int32_t objectId) { m_objectId = objectId; }
    ZelObject* getObject() const { return m_object; }
    void setObject(ZelObject* object) { m_object = object; }

private:
    std::int32_t m_objectId;
    ZelObject* m_object;
};

#endif
