// ProcessMailSender: the task "ProcessMailSender" (priority 52) that carries
// every mail the mail server cannot deliver locally over CAN net 0 to the
// module that runs the receiver process.
//
// Its process mailbox "ProcessMailSenderMbx" (500 mails) is the mail
// server's remote mailbox. For each mail: is the receiver's module alive?
// Then the start frame, the start acknowledge, the data frames back to back
// and the final acknowledge. A mail that fails on the way is reported and
// dropped, never retried; one transfer is on the way at a time.
//
// Acknowledges come into "ProcessMailSenderMbx2" (10 frames) through a
// registration for function code 10 with the own module number as module.
// Acknowledges left over from an abandoned transfer are dropped before the
// next start frame goes out, so they cannot pass for that transfer's.
#ifndef ZELGENERAL_CAN_PROCESSMAILSENDER_H
#define ZELGENERAL_CAN_PROCESSMAILSENDER_H

#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ProcessMailLinks.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMailbox.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class ProcessMailSender : public Task {
public:
    static constexpr MailboxSize kMailboxMails{500};
    static constexpr MailboxSize kAckFrames{10};
    static constexpr ProcessSetup kSetup{TaskPriority::kProcessMailSender, StackSize{0x4000}};

    // Creates the mailboxes, makes the process mailbox the mail server's
    // remote mailbox, subscribes to the acknowledges and, with withTask,
    // creates the task (resumed with all processes at system start).
    explicit ProcessMailSender(const ProcessMailLinks& links, bool withTask = true);

    // For ever: the next mail of the process mailbox, forwarded.
    void run() override;

    // Carries one mail to its receiver's module; true when the receiver
    // acknowledged all of it.
    bool forward(const ZelMail& mail);

    OSH_Mailbox getProcessMailbox() const { return m_mailbox.getHandle(); }
    OSH_Mailbox getAckMailbox() const { return m_ackMailbox.getHandle(); }

private:
    bool waitForAck(std::uint8_t sequence, bool start);
    void dropStaleAcks();
    void reportDead(std::int32_t moduleNumber, std::int32_t line);
    void reportAckFailure(const ProcessIdent& receiver, std::int32_t moduleNumber, std::int32_t line);

    ProcessMailLinks m_links;
    std::int32_t m_ownModule;
    ProcessMailbox m_mailbox;
    CanMailbox m_ackMailbox;
    ZelMail m_current;
};

#endif
