// zel::mail::ForwardingSends<Office>: an Office (a mail sender office or an
// interface built on one) whose sends all go on to another office; a class
// that changes some sends overrides those.
#ifndef ZELGENERAL_MAIL_FORWARDINGSENDS_H
#define ZELGENERAL_MAIL_FORWARDINGSENDS_H

#include <cstdint>

#include "ZelGeneral/mail/IPostOffice.h"

namespace zel::mail {

// Passes each send to the same-named overload of the target, with the arguments and any result
// unchanged. The sends don't call one another, so a derived class that changes send() leaves
// trySend(), sendUrgent() and the timed forms as they are and must override each one it wants
// changed. Whatever else Office declares is not forwarded and stays for the derived class to
// implement.
template <class Office>
class ForwardingSends : public Office {
public:
    // A derived class that overrides just one of the two send() overloads hides the other from
    // calls made through its own type, unless it adds a using-declaration; the same holds for the
    // other pairs.
    void send(const Message& message) override { m_target->send(message); }
    void send(const ProcessIdent& receiver, const Message& message) override { m_target->send(receiver, message); }
    bool sendTimeout(const Message& message, std::uint32_t milliseconds) override
    {
        return m_target->sendTimeout(message, milliseconds);
    }
    bool sendTimeout(const ProcessIdent& receiver, const Message& message, std::uint32_t milliseconds) override
    {
        return m_target->sendTimeout(receiver, message, milliseconds);
    }
    void sendUrgent(const Message& message) override { m_target->sendUrgent(message); }
    void sendUrgent(const ProcessIdent& receiver, const Message& message) override
    {
        m_target->sendUrgent(receiver, message);
    }
    bool sendUrgentTimeout(const Message& message, std::uint32_t milliseconds) override
    {
        return m_target->sendUrgentTimeout(message, milliseconds);
    }
    bool sendUrgentTimeout(const ProcessIdent& receiver, const Message& message,
                           std::uint32_t milliseconds) override
    {
        return m_target->sendUrgentTimeout(receiver, message, milliseconds);
    }
    bool trySend(const Message& message) override { return m_target->trySend(message); }
    bool trySend(const ProcessIdent& receiver, const Message& message) override
    {
        return m_target->trySend(receiver, message);
    }
    bool trySendUrgent(const Message& message) override { return m_target->trySendUrgent(message); }
    bool trySendUrgent(const ProcessIdent& receiver, const Message& message) override
    {
        return m_target->trySendUrgent(receiver, message);
    }

protected:
    // The target is not owned and outlives this office.
    explicit ForwardingSends(IMailSenderOffice* target) : m_target(target) {}

private:
    // Set once by the constructor and used without a check, so it must not be null.
    IMailSenderOffice* m_target;
};

} // namespace zel::mail

#endif
