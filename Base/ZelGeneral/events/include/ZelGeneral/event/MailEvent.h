// zel::mail::MailEvent: a received mail as an event: a byte copy of the
// whole ZelMail record. The event's id is the mail's message id.
#ifndef ZELGENERAL_EVENT_MAILEVENT_H
#define ZELGENERAL_EVENT_MAILEVENT_H

#include <cstdint>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::mail {

class MailEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(MailEvent, zel::events::Event)
public:
    MailEvent(std::int32_t priority, std::int32_t messageId, const ZelMail& mail)
        : Event(priority, messageId), m_mail(mail)
    {
    }
    MailEvent(const MailEvent& other) = default;

    const ZelMail& getMail() const { return m_mail; }

protected:
    ZelMail& ownMail() { return m_mail; }

private:
    ZelMail m_mail;
};

} // namespace zel::mail

#endif
