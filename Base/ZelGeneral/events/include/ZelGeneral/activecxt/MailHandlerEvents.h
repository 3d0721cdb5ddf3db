// The requests through which an active context's mail service adds and
// removes mail handlers on the context's thread (priority 3).
#ifndef ZELGENERAL_ACTIVECXT_MAILHANDLEREVENTS_H
#define ZELGENERAL_ACTIVECXT_MAILHANDLEREVENTS_H

#include <cstdint>

#include "ZelGeneral/activecxt/IMailHandler.h"
#include "ZelGeneral/event/Event.h"

namespace zel::activecxt::detail {

constexpr std::int32_t kServiceAdministrationPriority = 3;

class MailHandlerEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(MailHandlerEvent, zel::events::Event)
public:
    explicit MailHandlerEvent(zel::mail::IMailHandler* handler)
        : Event(kServiceAdministrationPriority, 0), m_handler(handler)
    {
    }
    MailHandlerEvent(const MailHandlerEvent& other) = default;

    zel::mail::IMailHandler* getHandler() const { return m_handler; }

private:
    zel::mail::IMailHandler* m_handler;
};

class AddMailHandlerEvent : public MailHandlerEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(AddMailHandlerEvent, MailHandlerEvent)
public:
    explicit AddMailHandlerEvent(zel::mail::IMailHandler* handler) : MailHandlerEvent(handler) {}
    AddMailHandlerEvent(const AddMailHandlerEvent& other) = default;
};

class RemoveMailHandlerEvent : public MailHandlerEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoveMailHandlerEvent, MailHandlerEvent)
public:
    explicit RemoveMailHandlerEvent(zel::mail::IMailHandler* handler) : MailHandlerEvent(handler) {}
    RemoveMailHandlerEvent(const RemoveMailHandlerEvent& other) = default;
};

} // namespace zel::activecxt::detail

#endif
