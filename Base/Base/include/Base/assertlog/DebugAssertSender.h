// zel::assertlog::DebugAssertSender: the framework's assert sender of the
// system. Each failed check becomes a StringMail (-2: the text cut to 194
// characters, the line as its value) sent to the assert log's process
// (-34 / -35 / -52 on module types 0 / 1 / 6, -2 elsewhere) through the
// mail server, which waits up to 10 s for room.
//
// An assert that cannot be delivered is counted and dropped, never sent
// again, so a full assert mailbox does not make reports chase each other.
// On the assert log's own thread the sender never waits: that thread is
// the one that empties the mailbox. Nor on a thread whose reports must not
// wait (ReportWaiting): a bus's receive task that loses frames to a full
// receiver goes on at once, and its report is dropped when the mailbox is
// full.
#ifndef BASE_ASSERTLOG_DEBUGASSERTSENDER_H
#define BASE_ASSERTLOG_DEBUGASSERTSENDER_H

#include <atomic>
#include <cstdint>

#include "ZelBasic/AssertSenderBase.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IMailServer;

namespace zel::assertlog {

class DebugAssertSender : public AssertSenderBase {
public:
    static constexpr std::uint32_t kSendTimeoutMs = 10000;

    // To the assert log of the current module through the program's mail
    // server.
    DebugAssertSender();
    // To the target through the mail server (not owned).
    DebugAssertSender(const ProcessIdent& target, IMailServer& mailServer);

    void send(const char* file, std::int32_t line) override;

    // The thread (OS shell thread id) of the assert log itself.
    void setOwnThread(std::uint32_t threadId) { m_ownThread.store(threadId); }
    const ProcessIdent& getTarget() const { return m_target; }
    long getDroppedCount() const { return m_dropped.load(); }

    // The assert log's process id on the current module type.
    static std::int32_t processIdForModule();

private:
    ProcessIdent m_target;
    IMailServer& m_mailServer;
    std::atomic<std::uint32_t> m_ownThread;
    std::atomic<long> m_dropped;
};

} // namespace zel::assertlog

#endif
