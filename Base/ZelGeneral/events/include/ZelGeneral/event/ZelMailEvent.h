// zel::mail::ZelMailEvent<M, Id>: the typed event of the mail class M with
// message id Id; the carried mail is decoded into an M at construction.
//
//     typedef zel::mail::ZelMailEvent<KeyMail, -102> KeyMailEvent;
//     SingletonMailEventFactory::instance()->registerCreator(
//         std::make_shared<KeyMailEvent::Creator>(2));
#ifndef ZELGENERAL_EVENT_ZELMAILEVENT_H
#define ZELGENERAL_EVENT_ZELMAILEVENT_H

#include <cstdint>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/IMailEventCreator.h"
#include "ZelGeneral/event/MailEvent.h"

namespace zel::mail {

template <class M, std::int32_t Id>
class ZelMailEvent : public MailEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ZelMailEvent, MailEvent)
public:
    // A mail of another id throws AssertEqualFailure<long>
    // ("mail.getMsgId()").
    ZelMailEvent(std::int32_t priority, const ZelMail& mail) : MailEvent(priority, Id, mail), m_message()
    {
        if (mail.getMsgId() != Id) {
            throw zel::assert::AssertEqualFailure<long>("ZelMailEvent", __LINE__, "mail.getMsgId()",
                                                        static_cast<long>(mail.getMsgId()), static_cast<long>(Id));
        }
        m_message.fromMail(ownMail());
    }
    ZelMailEvent(const ZelMailEvent& other) = default;

    const M& getMessage() const { return m_message; }

    class Creator : public IMailEventCreator {
    public:
        // priority: the first integer of every event made (2 in the system).
        explicit Creator(std::int32_t priority) : m_priority(priority) {}
        std::int32_t getMailId() const override { return Id; }
        MailEvent* create(const ZelMail& mail, zel::memory::IMemoryPool* pool) const override
        {
            return new (pool) ZelMailEvent(m_priority, mail);
        }

    private:
        std::int32_t m_priority;
    };

private:
    M m_message;
};

} // namespace zel::mail

#endif
