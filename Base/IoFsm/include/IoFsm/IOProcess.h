// IOProcess: the process ("IO_Process") that owns the I/O state machine and
// serialises what reaches it by mail: the cycle timer's ticks, the control
// mails, the CAN connect requests of the modules, parameter changes, the
// sync processes' replies and the disable-output mail. Its run starts the
// machine, sets the I/O-initialised flag and then handles mails for ever.
//
// It is also the modules' owner: a connect request is posted to its own
// mailbox, frames go out through the machine's CAN functions.
#ifndef IOFSM_IOPROCESS_H
#define IOFSM_IOPROCESS_H

#include <cstdint>

#include "Base/io/IIoModuleOwner.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/process/ZelProcess.h"

class IIoCan;
class IOFSM;
class InitDoneFlag;
class ZelMail;

class IOProcess : public ZelProcess, public IIoModuleOwner {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kIOProcess, StackSize{16384}, MailboxSize{600}};

    // Held until the OS shell starts the processes. The CAN task's mailbox
    // is what connect requests register.
    IOProcess(std::int32_t processId, IIoCan& can, OSH_Mailbox canTaskMailbox, InitDoneFlag& initialised);

    // Before the process runs.
    void setStateMachine(IOFSM* fsm) { m_fsm = fsm; }

    ProcessIdent getProcessIdent() const override { return ZelProcess::getProcessIdent(); }
    void postToSelf(const Message& message) override;
    void canSend(const CanMail& mail) override;

    void run() override;
    // One received mail, by its message id.
    void handle(ZelMail& mail);

private:
    IIoCan& m_can;
    OSH_Mailbox m_canTaskMailbox;
    InitDoneFlag& m_initialised;
    IOFSM* m_fsm;
};

#endif
