// ProcessMailReceiver: the task "ProcessMailReceiver" (priority 53) that
// takes the process mails one other module sends over CAN net 0, puts them
// together again and delivers them to the local receiver process.
//
// Its frame mailbox "ProcessMailReceiverMbx" (500 frames) is registered for
// the source module's start frames; after a start frame for a process of
// this module, also for its data frames. Each transfer is answered with the
// start acknowledge, then the final acknowledge; a data frame of the wrong
// kind, sequence or length gets the error acknowledge and ends the
// transfer, as does a start frame that announces more than a mail holds or
// one of a memory-pool handle mail (-29, an address that means nothing on
// this module), refused with a failed check. A start frame for another
// module's process is ignored without an answer.
#ifndef ZELGENERAL_CAN_PROCESSMAILRECEIVER_H
#define ZELGENERAL_CAN_PROCESSMAILRECEIVER_H

#include <cstdint>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ProcessMailLinks.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

struct ProcessMailAck;

class ProcessMailReceiver : public Task {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kProcessMailReceiver, StackSize{0x4000}, MailboxSize{500}};

    // Serves the sender of module sourceModule. Creates the frame mailbox,
    // registers it for the start frames and, with withTask, creates the task
    // (resumed with all processes at system start).
    ProcessMailReceiver(const ProcessMailLinks& links, std::int32_t sourceModule, bool withTask = true);

    // For ever: serveNext without a time limit.
    void run() override;

    // Waits at most waitMs for the next frame and, for a start frame, runs
    // that transfer to its end; false when no frame came.
    bool serveNext(std::uint32_t waitMs);

    std::int32_t getSourceModule() const { return m_sourceModule; }
    OSH_Mailbox getFrameMailbox() const { return m_frames.getHandle(); }

private:
    void transfer(const CanMail& start);
    bool receiveData(std::int32_t payloadSize);
    void reply(const ProcessMailAck& ack);
    void deliver();

    ProcessMailLinks m_links;
    std::int32_t m_sourceModule;
    CanMailbox m_frames;
    std::int32_t m_highWater;
    CanMailHeader m_startKey;
    CanMailHeader m_dataKey;
    ZelMail m_current;
};

#endif
