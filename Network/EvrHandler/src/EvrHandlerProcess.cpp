#include "EvrHandler/EvrHandlerProcess.h"

#include "Base/Mail/ReportMail.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace evr {

EvrHandlerProcess::EvrHandlerProcess(std::uint16_t machineCodeBase, std::int32_t ownId, std::int32_t eventServerId,
                                     std::int32_t otaServerId, IEvrKeySink* keySink, IEvrMachineIdentity& identity,
                                     IDataBaseTable& items, zel::eventreport::IEventMap& events,
                                     zel::globalization::IStringTable* strings, zel::time::ILocalClock* clock,
                                     ZelDataBase* database, ZelStopWatch::TickSource ticks)
    : ZelProcess(ownId, ProcessSetup{TaskPriority::kEvrHandlerProcess, StackSize{65536}, MailboxSize{500}},
                 "EvrHandlerProcess", nullptr, true),
      m_eventServerId(eventServerId),
      m_otaServerId(otaServerId),
      m_items(items),
      m_events(events),
      m_handler(machineCodeBase, identity, DataBaseAccess(database), strings, keySink, *this, clock),
      m_cmdClientFound("Cmd. Client found!!", ticks),
      m_cmdClientLost("No Client attached on cmd. channel", ticks)
{
}

void EvrHandlerProcess::toOtaServer(const Message& message) { send(ProcessIdent(m_otaServerId), message); }

void EvrHandlerProcess::toEventServer(const Message& message) { send(ProcessIdent(m_eventServerId), message); }

void EvrHandlerProcess::run()
{
    m_handler.start(m_items, m_events);
    ZelMail mail;
    for (;;) {
        if (receiveTimeout(mail, SummarisedLine::kIntervalMs)) {
            onMail(mail);
        }
        m_cmdClientFound.flush();
        m_cmdClientLost.flush();
    }
}

void EvrHandlerProcess::onMail(ZelMail& mail)
{
    const std::int32_t sender = mail.getSender().getProcessId();
    switch (mail.getMsgId()) {
    case ReportMail::kMessageId: {
        ReportMail report;
        report.fromMail(mail);
        m_handler.onReport(report);
        return;
    }
    case kRequestMail: {
        if (sender != m_otaServerId) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, sender);
            return;
        }
        EvrMessage request(kRequestMail);
        request.fromMail(mail);
        m_handler.onRequest(request);
        return;
    }
    case kNoticeMail: {
        EvrMessage notice(kNoticeMail);
        notice.fromMail(mail);
        const std::int32_t type = notice.getRequestType();
        if (sender == m_otaServerId) {
            if (type == kCmdClientAttached) {
                m_cmdClientFound.print();
            } else if (type == kCmdClientLost) {
                m_cmdClientLost.print();
            } else {
                DebugInfo::reportAssertValue(__FILE__, __LINE__, type);
            }
        } else if (sender == m_eventServerId) {
            if (type == kEventClientAttached) {
                m_handler.onEventClientAttached();
            } else if (type == kEventClientLost) {
                m_handler.onEventClientLost();
            } else {
                DebugInfo::reportAssertValue(__FILE__, __LINE__, type);
            }
        } else {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, sender);
            printText("Got an known mail from unknown sender");
        }
        return;
    }
    default: printText("Got an unknown mail"); return;
    }
}

} // namespace evr
