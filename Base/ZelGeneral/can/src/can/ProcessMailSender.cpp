#include "ZelGeneral/can/ProcessMailSender.h"

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/can/ProcessMailFrames.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

const char kProcessMailSenderSource[] = "ProcessMailSender";
const ProcessMailWaitReports kAckWaitReports = {kProcessMailSenderSource, 135, 120};

ZelString receiverModuleName(std::int32_t moduleNumber)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleName(moduleNumber);
}

} // namespace

ProcessMailSender::ProcessMailSender(const ProcessMailLinks& links, bool withTask)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_links(links),
      m_ownModule(currentModuleNumber()),
      m_mailbox(kMailboxMails, MailboxName{"ProcessMailSenderMbx"}),
      m_ackMailbox(kAckFrames, MailboxName{"ProcessMailSenderMbx2"})
{
    m_links.mailServer.setRemoteMailbox(m_mailbox.getHandle());
    m_links.can.canRegisterReceiver(m_ackMailbox.getHandle(),
                                    ProcessMailFrames::key(ProcessMailFrames::kAckCode, m_ownModule));
    if (withTask) {
        registerTask(
            OSH_createTask("ProcessMailSender", &Task::taskEntry, kSetup.priority, kSetup.stackSize, this, false));
    }
}

void ProcessMailSender::run()
{
    ZelMail mail;
    for (;;) {
        m_mailbox.receive(mail);
        forward(mail);
    }
}

bool ProcessMailSender::forward(const ZelMail& mail)
{
    m_current = mail;
    const ProcessIdent receiver = m_current.getReceiver();
    const std::int32_t payloadSize = m_current.getPayloadSize();
    if (payloadSize < 0 || payloadSize > ZelMail::kPayloadSize) {
        DebugInfo::reportAssertValue(kProcessMailSenderSource, __LINE__, payloadSize);
        return false;
    }
    // A pool address means nothing on another module.
    if (m_current.getMsgId() == zel::mail::ZelMemoryPoolHandleMail::kMessageId) {
        DebugInfo::reportAssertValue(kProcessMailSenderSource, __LINE__, m_current.getMsgId());
        return false;
    }
    // A header that does not fit the start frame would reach another process.
    if (!ProcessMailFrames::fitsStartFrame(m_current)) {
        DebugInfo::reportAssertValue(kProcessMailSenderSource, __LINE__, receiver.getProcessId());
        return false;
    }
    const std::int32_t moduleNumber = m_links.processMap.getModuleNumber(receiver);
    const std::int32_t unitId = makeUnitId(moduleNumber);
    if (!m_links.units.isAlive(unitId)) {
        reportDead(moduleNumber, 106);
        return false;
    }

    dropStaleAcks();
    m_links.can.canSend(ProcessMailFrames::makeStart(m_current, m_ownModule));
    if (!waitForAck(0, true)) {
        reportAckFailure(receiver, moduleNumber, 100);
        return false;
    }

    std::int32_t position = 0;
    std::uint8_t sequence = 0;
    while (position < payloadSize) {
        m_links.can.canSend(ProcessMailFrames::makeData(m_current, position, sequence, m_ownModule));
        ++sequence;
    }

    if (!waitForAck(0, false)) {
        reportAckFailure(receiver, moduleNumber, 89);
        if (!m_links.units.isAlive(unitId)) {
            reportDead(moduleNumber, 93);
        }
        return false;
    }
    return true;
}

bool ProcessMailSender::waitForAck(std::uint8_t sequence, bool start)
{
    CanMail frame;
    if (!m_links.receiveFrame(m_ackMailbox, frame, m_links.timeouts.ackWait, m_links.timeouts.ackLate,
                              kAckWaitReports)) {
        return false;
    }
    if (frame.length != 1) {
        DebugInfo::reportAssertFormatted(kProcessMailSenderSource, 135, "Acknowledge of length %d", static_cast<int>(frame.length));
        return false;
    }
    const ProcessMailAck ack = ProcessMailAck::fromByte(frame.data[0]);
    if (ack.start != start) {
        return ack.ok;
    }
    if (ack.sequence != sequence) {
        DebugInfo::reportAssertFormatted(kProcessMailSenderSource, 135, "FATAL Error: Timeout");
        return false;
    }
    return ack.ok;
}

void ProcessMailSender::dropStaleAcks()
{
    CanMail stale;
    while (m_ackMailbox.tryReceive(stale)) {
    }
}

void ProcessMailSender::reportDead(std::int32_t moduleNumber, std::int32_t line)
{
    printHook("Process mail sending failed, receiver:%s is dead\n", receiverModuleName(moduleNumber).c_str());
    DebugInfo::reportAssertValue(kProcessMailSenderSource, line, moduleNumber);
}

void ProcessMailSender::reportAckFailure(const ProcessIdent& receiver, std::int32_t moduleNumber, std::int32_t line)
{
    printHook("Ack timeout from process:%s in module:%s\n", m_links.processMap.getProcessName(receiver).c_str(),
              receiverModuleName(moduleNumber).c_str());
    DebugInfo::reportAssertValue(kProcessMailSenderSource, line, receiver.getProcessId());
}
