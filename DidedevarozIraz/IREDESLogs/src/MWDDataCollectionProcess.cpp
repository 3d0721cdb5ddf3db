/*
 * Runs the collection as a process: each cycle first works off the waiting mails and then, while
 * the active item is on, ticks the state machine once. Item orders change the settings, hole and
 * break-out mails can lead to a last-sample marker, and abort orders are answered and passed on.
 * Sampling and sending lie in the MWDFsm that this process owns and that sends its mails through
 * it.
 */
#include "IREDESLogs/MWDDataCollectionProcess.h"

#include "Alloc/AllocationMails.h"
#include "Base/eventreport/EventReporting.h"
#include "Hw/PrintList.h"
#include "IREDESLogs/MWDMails.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/MailToEventTransformerProcess.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace rb {

MWDDataCollectionProcess::MWDDataCollectionProcess(IEventReport* eventReport, ruDedu::tools::IDebugLogger* logger,
                                                   std::int32_t processId, std::int32_t controllingProcessId,
                                                   std::int32_t firstReceiver, std::int32_t secondReceiver,
                                                   bool sendToSecond, bool startLater, ZelStopWatch::TickSource ticks,
                                                   zel::time::ILocalClock* clock, IMWDValueSource* values)
    : SyncProcess(processId, kSetup, "MWDDataCollectionProcess_A", 0, startLater),
      m_pEventReport(eventReport)
{
    zel::assert::assertNotNull(m_pEventReport, "MWDDataCollectionProcess::m_pEventReport", __FILE__, __LINE__);
    // The name in the check is that of the member in the machine's actions which ends up holding
    // the logger.
    zel::assert::assertNotNull(logger, "MWDDataCollectionActions::m_pDebugLogger", __FILE__, __LINE__);
    m_fsm = std::make_unique<MWDFsm>(this, controllingProcessId, firstReceiver, secondReceiver, logger, sendToSecond,
                                     ticks, clock, values);
    if (!sendToSecond) {
        DataBaseAccess().setLong(DataBaseIdent::own(DBI_MWD_DESTINATION), 0);
    }
}

MWDDataCollectionProcess::~MWDDataCollectionProcess() = default;

void MWDDataCollectionProcess::subscribeItems()
{
    DataBaseAccess().subscribe(DataBaseIdent::own(DBI_RB_MWD_ACTIVE), getProcessIdent(), false, true);
    m_fsm->subscribeItems(getProcessIdent());
}

void MWDDataCollectionProcess::cycle()
{
    // Mails come first so that an order counts in the tick of the same cycle; a switch-off also
    // keeps that tick from running.
    handleMails();
    if (m_active) {
        m_fsm->tick();
    }
}

void MWDDataCollectionProcess::handleMails()
{
    ZelMail mail;
    while (tryReceive(mail)) {
        switch (mail.getMsgId()) {
        case MailToEventTransformerProcess::kStartStopLoggingHoleMailId:
            printText("Received MSG_START_STOP_LOGGING_HOLE");
            m_fsm->onStartStopHole();
            break;
        case BreakInProgressMail::kMessageId: {
            BreakInProgressMail progress;
            progress.fromMail(mail);
            // The end of a break-out is what matters here; a mail saying it is in progress is read
            // and dropped.
            if (!progress.inProgress) {
                m_fsm->onBreakoutEnded();
            }
            break;
        }
        case AbortOrder::kMessageId:
            answerAbortOrder(mail);
            break;
        case DbParamOrder::kMessageId: {
            DbParamOrder order;
            order.fromMail(mail);
            handleOrder(order);
            break;
        }
        default:
            DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
            break;
        }
    }
}

void MWDDataCollectionProcess::answerAbortOrder(ZelMail& mail)
{
    AbortOrder order;
    order.fromMail(mail);
    const std::int32_t sender = mail.getSender().getProcessId();
    AbortReport report;
    report.setEventId(kAbortReportEventId);
    // The answer goes to whoever sent the order, before the machine moves; MWDFsm then compares
    // the sender with the controlling process. An order with another status gets no answer.
    if (order.getStatus() == AbortOrder::kAbort) {
        report.setAbort();
        send(ProcessIdent(sender), report);
        m_fsm->onAbort(sender);
    } else if (order.getStatus() == AbortOrder::kRecover) {
        report.setRecover();
        send(ProcessIdent(sender), report);
        m_fsm->onRecover(sender, m_active);
    }
}

void MWDDataCollectionProcess::handleOrder(const DbParamOrder& order)
{
    // The machine is switched before updateItems passes the order on. At switch-off the off state
    // thus still finds the actions' own active flag true and can send its last-sample marker; the
    // other way round takeSample would return early and the marker would be lost.
    if (order.getDataBaseIdent().id == DBI_RB_MWD_ACTIVE) {
        m_active = order.getBool();
        m_fsm->setActive(m_active);
        m_pEventReport->reportState(EV_MWD_ACTIVE, m_active, zel::eventreport::EventReporting::reportingIdent());
    }
    m_fsm->updateItems(order);
}

} // namespace rb
