// zel::mail::IMailEventCreator: makes the event of one message id.
#ifndef ZELGENERAL_EVENT_IMAILEVENTCREATOR_H
#define ZELGENERAL_EVENT_IMAILEVENTCREATOR_H

#include <cstdint>

#include "ZelBasic/IMemoryPool.h"

class ZelMail;

namespace zel::mail {

class MailEvent;

class IMailEventCreator {
public:
    virtual std::int32_t getMailId() const = 0;
    // A new event from the pool (null: the events' default pool), without a
    // reference taken.
    virtual MailEvent* create(const ZelMail& mail, zel::memory::IMemoryPool* pool) const = 0;
    virtual ~IMailEventCreator() = default;
};

} // namespace zel::mail

#endif
