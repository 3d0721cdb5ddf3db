// A mail service of an active context that takes every mail, sends none on
// and keeps no handlers: the timed sends succeed at once. Tests derive from
// it and override only what they record. For the tests of the event
// libraries and above (it needs the framework's event headers).
#ifndef ZELGENERAL_TESTS_SUPPORT_QUIETMAILSERVICE_H
#define ZELGENERAL_TESTS_SUPPORT_QUIETMAILSERVICE_H

#include <cstdint>

#include "ZelGeneral/activecxt/IMailService.h"

class QuietMailService : public zel::mail::IMailService {
public:
    void send(const Message&) override {}
    void send(const ProcessIdent&, const Message&) override {}
    bool sendTimeout(const Message&, std::uint32_t) override { return true; }
    bool sendTimeout(const ProcessIdent&, const Message&, std::uint32_t) override { return true; }
    void sendUrgent(const Message&) override {}
    void sendUrgent(const ProcessIdent&, const Message&) override {}
    bool sendUrgentTimeout(const Message&, std::uint32_t) override { return true; }
    bool sendUrgentTimeout(const ProcessIdent&, const Message&, std::uint32_t) override { return true; }
    bool trySend(const Message&) override { return true; }
    bool trySend(const ProcessIdent&, const Message&) override { return true; }
    bool trySendUrgent(const Message&) override { return true; }
    bool trySendUrgent(const ProcessIdent&, const Message&) override { return true; }
    void addMailHandler(zel::mail::IMailHandler*) override {}
    void removeMailHandler(zel::mail::IMailHandler*) noexcept override {}
};

#endif
