// SignalLoggerMailSender: sends samples and registrations to the signal log
// server: with a local server to the signal logger process of the own
// module (-142 on an application module, else -143), otherwise to process
// -143 of the first display. With copy to CCI on and a CCI configured, every
// mail also goes to the CCI's signal logger process (-144).
#ifndef SIGNALLOGGER_SIGNALLOGGERMAILSENDER_H
#define SIGNALLOGGER_SIGNALLOGGERMAILSENDER_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class Message;

namespace siglog {

class SignalLoggerDataMail;

class SignalLoggerMailSender {
public:
    static constexpr std::int32_t kApplicationServer = -142;
    static constexpr std::int32_t kDisplayServer = -143;
    static constexpr std::int32_t kCciServer = -144;

    SignalLoggerMailSender(const ProcessIdent& own, bool localServer, bool cciConfigured);

    // Whether the program's system configuration configures a CCI (its
    // CCI_1 entry); the processes build their senders with it.
    static bool isCciConfiguredInSystem();

    void sendSample(const SignalLoggerDataMail& sample);
    // A ConsolePrintMail of signal id + 256 x own module number and alias.
    void sendRegistration(std::int32_t signalId, const ZelString& alias);

    void setCopyToCci(bool on) { m_copyToCci = on; }
    bool isCciConfigured() const { return m_cciConfigured; }
    const ProcessIdent& getDestination() const { return m_destination; }
    // Tests and the start-up may name another destination.
    void setDestination(const ProcessIdent& destination) { m_destination = destination; }

private:
    void send(const Message& message);

    ProcessIdent m_own;
    bool m_copyToCci;
    bool m_cciConfigured;
    ProcessIdent m_destination;
    std::int32_t m_ownModuleNumber;
};

} // namespace siglog

#endif
