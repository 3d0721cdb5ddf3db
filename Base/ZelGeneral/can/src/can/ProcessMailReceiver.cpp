#include "ZelGeneral/can/ProcessMailReceiver.h"

#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/ICanAccess.h"
#include "ZelGeneral/can/ProcessMailFrames.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

const char kProcessMailReceiverSource[] = "ProcessMailReceiver";
const ProcessMailWaitReports kDataWaitReports = {kProcessMailReceiverSource, 88, 94};

} // namespace

ProcessMailReceiver::ProcessMailReceiver(const ProcessMailLinks& links, std::int32_t sourceModule, bool withTask)
    : Task(nullptr, SafetyActuationSettings::getConfiguration()),
      m_links(links),
      m_sourceModule(sourceModule),
      m_frames(kSetup.mailboxSize, MailboxName{"ProcessMailReceiverMbx"}),
      m_highWater(kSetup.mailboxSize.mails * 8 / 10),
      m_startKey(ProcessMailFrames::key(ProcessMailFrames::kStartCode, sourceModule)),
      m_dataKey(ProcessMailFrames::key(ProcessMailFrames::kDataCode, sourceModule))
{
    m_links.can.canRegisterReceiver(m_frames.getHandle(), m_startKey);
    if (withTask) {
        registerTask(
            OSH_createTask("ProcessMailReceiver", &Task::taskEntry, kSetup.priority, kSetup.stackSize, this, false));
    }
}

void ProcessMailReceiver::run()
{
    for (;;) {
        serveNext(OSH_INFINITE);
    }
}

bool ProcessMailReceiver::serveNext(std::uint32_t waitMs)
{
    CanMail frame;
    if (!m_frames.receiveTimeout(frame, waitMs)) {
        return false;
    }
    const std::int32_t held = OSH_getMailCount(m_frames.getHandle());
    if (held > m_highWater) {
        DebugInfo::reportAssertValue(kProcessMailReceiverSource, 72, held);
    }
    if (frame.functionCode == ProcessMailFrames::kStartCode) {
        transfer(frame);
    }
    return true;
}

void ProcessMailReceiver::transfer(const CanMail& start)
{
    m_links.can.canUnregisterReceiver(m_dataKey);
    if (start.length != ProcessMailFrames::kStartLength) {
        DebugInfo::reportAssertFormatted(kProcessMailReceiverSource, __LINE__, "Start frame of length %d", static_cast<int>(start.length));
        return;
    }
    const ProcessIdent receiver = ProcessMailFrames::receiverOf(start);
    if (!m_links.processMap.isLocalProcess(receiver.getProcessId(), receiver.getModuleIndex())) {
        return;
    }
    const std::int32_t payloadSize = ProcessMailFrames::payloadSizeOf(start);
    if (payloadSize > ZelMail::kPayloadSize) {
        DebugInfo::reportAssertFormatted(kProcessMailReceiverSource, __LINE__, "Start frame announces %d payload bytes",
                                         static_cast<int>(payloadSize));
        reply(ProcessMailAck::errorAck());
        return;
    }
    ProcessMailFrames::unpackStart(start, m_current);
    // A pool address made by another module points nowhere here.
    if (m_current.getMsgId() == zel::mail::ZelMemoryPoolHandleMail::kMessageId) {
        DebugInfo::reportAssertValue(kProcessMailReceiverSource, __LINE__, m_current.getMsgId());
        reply(ProcessMailAck::errorAck());
        return;
    }
    m_links.can.canRegisterReceiver(m_frames.getHandle(), m_dataKey);
    reply(ProcessMailAck::startAck());
    if (!receiveData(payloadSize)) {
        return;
    }
    reply(ProcessMailAck::finalAck());
    deliver();
}

bool ProcessMailReceiver::receiveData(std::int32_t payloadSize)
{
    std::int32_t position = 0;
    std::uint8_t sequence = 0;
    while (position < payloadSize) {
        CanMail frame;
        if (!m_links.receiveFrame(m_frames, frame, m_links.timeouts.dataWait, m_links.timeouts.dataLate,
                                  kDataWaitReports, m_sourceModule)) {
            return false;
        }
        if (frame.functionCode != ProcessMailFrames::kDataCode) {
            DebugInfo::reportAssertValue(kProcessMailReceiverSource, 113, frame.functionCode);
            reply(ProcessMailAck::errorAck());
            return false;
        }
        if (frame.length < 1 || frame.data[0] != sequence) {
            DebugInfo::reportAssertValue(kProcessMailReceiverSource, 105, frame.length < 1 ? -1 : frame.data[0]);
            reply(ProcessMailAck::errorAck());
            return false;
        }
        const std::int32_t count = ProcessMailFrames::dataBytesAt(payloadSize, position);
        if (frame.length != count + 1) {
            DebugInfo::reportAssertFormatted(kProcessMailReceiverSource, __LINE__, "Data frame of length %d, %d bytes expected",
                                             static_cast<int>(frame.length), static_cast<int>(count + 1));
            reply(ProcessMailAck::errorAck());
            return false;
        }
        m_current.putBytes(count, frame.data + 1, position);
        position += count;
        ++sequence;
    }
    return true;
}

void ProcessMailReceiver::reply(const ProcessMailAck& ack)
{
    m_links.can.canSend(ProcessMailFrames::makeAck(ack, m_sourceModule));
}

void ProcessMailReceiver::deliver()
{
    const ProcessIdent receiver = m_current.getReceiver();
    if (!m_links.mailServer.sendTimeout(receiver, m_current, 0)) {
        DebugInfo::reportAssertValue(kProcessMailReceiverSource, 128, receiver.getProcessId());
        DebugInfo::reportAssertValue(kProcessMailReceiverSource, 129, receiver.getModuleIndex());
    }
}
