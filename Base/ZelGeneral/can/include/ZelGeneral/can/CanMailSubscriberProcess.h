// CanMailSubscriberProcess: the process "CanMailSubscriberProcess"
// (priority 54) that fans the CAN mails out to the processes that
// subscribed through the CanToProcessMapper. Its construction creates the
// program's mapper on the process's CAN mailbox "CanMailSubscriberMbx" (300
// CanMails) and installs it; its run hands every mail of that mailbox to
// the installed mapper's distribute, with this process as the sender (no
// mapper installed: a failed check, and the mail is dropped).
//
// The process has no mail-server mailbox; like every process it lives to
// the end of the program.
#ifndef ZELGENERAL_CAN_CANMAILSUBSCRIBERPROCESS_H
#define ZELGENERAL_CAN_CANMAILSUBSCRIBERPROCESS_H

#include <cstdint>

#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/process/ZelProcess.h"

class CanMailSubscriberProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kCanMailSubscriberProcess, StackSize{0x4000}, MailboxSize{300}};

    CanMailSubscriberProcess();

    void run() override;

    OSH_Mailbox getCanMailbox() const { return m_canMailbox.getHandle(); }

private:
    CanMailbox m_canMailbox;
};

#endif
