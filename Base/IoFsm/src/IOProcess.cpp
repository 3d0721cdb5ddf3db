#include "IoFsm/IOProcess.h"

#include "Base/io/IoFsmControlMail.h"
#include "Base/iotable/CanConnectMessage.h"
#include "IoFsm/IIoCan.h"
#include "IoFsm/IOFSM.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ZelCanMail.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/InitDoneFlag.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/mail/SyncMails.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

IOProcess::IOProcess(std::int32_t processId, IIoCan& can, OSH_Mailbox canTaskMailbox, InitDoneFlag& initialised)
    : ZelProcess(processId, kSetup, "IO_Process", nullptr, false),
      m_can(can),
      m_canTaskMailbox(canTaskMailbox),
      m_initialised(initialised),
      m_fsm(nullptr)
{
}

void IOProcess::postToSelf(const Message& message) { send(getProcessIdent(), message); }

void IOProcess::canSend(const CanMail& mail) { m_can.send(mail, false); }

void IOProcess::run()
{
    if (m_fsm != nullptr) {
        m_fsm->start();
    }
    m_initialised.set();
    ZelMail mail;
    for (;;) {
        receive(mail);
        handle(mail);
    }
}

void IOProcess::handle(ZelMail& mail)
{
    if (m_fsm == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
        return;
    }
    switch (mail.getMsgId()) {
    case IoFsmControlMail::kMessageId: {
        IoFsmControlMail control;
        control.fromMail(mail);
        switch (control.getCommand()) {
        case IoFsmControlMail::kSetInterval: m_fsm->setInterval(control.getInterval()); break;
        case IoFsmControlMail::kSetShares: m_fsm->setShares(control.getShareA(), control.getShareB()); break;
        case IoFsmControlMail::kSetAlive: m_fsm->setAlive(control.getAlive()); break;
        case IoFsmControlMail::kSetOutputSupervision:
            m_fsm->setOutputSupervision(control.getOutputSupervision());
            break;
        default: break;
        }
        break;
    }
    case CanConnectMessage::kMessageId: {
        CanConnectMessage connect;
        connect.fromMail(mail);
        if (connect.isConnect()) {
            m_can.registerReceiver(m_canTaskMailbox, connect.getHeader());
        } else {
            m_can.unregisterReceiver(connect.getHeader());
        }
        break;
    }
    case zel::exception::DisableOutputMail::kMessageId: m_fsm->emergencyStop(); break;
    case DbParamOrder::kMessageId: {
        DbParamOrder order;
        order.fromMail(mail);
        m_fsm->onParameterChange(order);
        break;
    }
    case PostRunReadyMail::kMessageId: m_fsm->onPostRunReady(); break;
    case SyncRegisterMail::kMessageId: m_fsm->onSyncRegister(); break;
    case SyncReadyMail::kMessageId: m_fsm->onSyncReady(); break;
    case ZelCanMail::kMessageId: {
        ZelCanMail frame;
        frame.fromMail(mail);
        DebugInfo::reportAssertValue("IOProcess", 83, frame.getCanMail().module);
        break;
    }
    case ZelTimerMail::kMessageId: m_fsm->onTick(); break;
    default: DebugInfo::reportAssertValue("IOProcess", 146, mail.getMsgId()); break;
    }
}
