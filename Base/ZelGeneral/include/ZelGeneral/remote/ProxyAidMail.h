// ProxyAidMail (message id -15): carries the request or the reply object of
// a remote object between modules. Payload: the object id (4 bytes,
// little-endian), then the carried object's byte form in the room left.
// Reading takes the object id and lets the carried object read itself.
#ifndef ZELGENERAL_REMOTE_PROXYAIDMAIL_H
#define ZELGENERAL_REMOTE_PROXYAIDMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class ZelObject;

class ProxyAidMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -15;

    // The object is not owned.
    ProxyAidMail(std::int32_t objectId, ZelObject& object)
        : Message(kMessageId), m_objectId(objectId), m_object(&object)
    {
    }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    std::int32_t getObjectId() const { return m_objectId; }
    // The object id of a ProxyAidMail without reading the object; -1 for any
    // other mail.
    static std::int32_t objectIdOf(const ZelMail& mail);

private:
    std::int32_t m_objectId;
    ZelObject* m_object;
};

#endif
