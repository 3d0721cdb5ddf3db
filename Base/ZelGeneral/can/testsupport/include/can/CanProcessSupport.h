// Test helpers of the CAN mail fan-out: processes that stay for the whole
// test program (processes are never destroyed), each with a mailbox the mail
// server knows, and the reading of the ZelCanMails they receive.
#ifndef ZELGENERAL_TESTS_CAN_CANPROCESSSUPPORT_H
#define ZELGENERAL_TESTS_CAN_CANPROCESSSUPPORT_H

#include <cstdint>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ZelCanMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "process/ProcessTestSupport.h"

namespace cantest {

// A process whose thread is never needed: the tests read its mailbox.
class IdleProcess : public ZelProcess {
public:
    // Made once per id and kept; the id is made a local process.
    static IdleProcess& withId(std::int32_t processId)
    {
        return *new IdleProcess(proctest::localId(processId));
    }

    void run() override {}

    // The CanMail of the next ZelCanMail within the wait; false when none
    // came (or another mail came).
    bool nextCanMail(CanMail& canMail, std::uint32_t waitMs = 5000)
    {
        ZelMail mail;
        if (!receiveTimeout(mail, waitMs) || mail.getMsgId() != ZelCanMail::kMessageId) {
            return false;
        }
        ZelCanMail message;
        message.fromMail(mail);
        canMail = message.getCanMail();
        return true;
    }

private:
    explicit IdleProcess(std::int32_t processId)
        : ZelProcess(processId, ProcessSetup{TaskPriority{20}, StackSize{16384}, MailboxSize{8}}, "IdleProcess",
                     nullptr, true)
    {
    }
};

} // namespace cantest

#endif
