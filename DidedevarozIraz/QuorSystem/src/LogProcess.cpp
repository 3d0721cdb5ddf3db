/*
 * Feeds the operating time counters from mails inside a cyclic process. The post-run step first
 * empties the mailbox, handing database changes and log orders on, and then updates the counters,
 * so an order received in a step already shows in the totals of that step. The counters exist only
 * after createCounters; until then both kinds of order are taken out of the mailbox and dropped.
 */
#include "QuorSystem/LogProcess.h"

#include "QuorSystem/LogOrderMail.h"
#include "RBInterface/IConfiguration.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace rb {

LogProcess::LogProcess(IConfiguration* configuration, IOperatingTimeStore* store, IIoMissedEvents* missedEvents,
                       bool startLater, ZelStopWatch::TickSource ticks)
    : SyncProcess(kProcessId, kSetup, "LogProcess", 0, startLater),
      m_pConfiguration(configuration),
      m_pStore(store),
      m_pMissedEvents(missedEvents),
      m_ticks(ticks)
{
    // The missed-event source may be null and so is not checked; the counters then publish zeros
    // for it.
    zel::assert::assertNotNull(m_pConfiguration, "LogProcess::m_pConfiguration", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pStore, "LogProcess::m_pStore", __FILE__, __LINE__);
}

LogProcess::~LogProcess() = default;

void LogProcess::createCounters()
{
    m_counters = std::make_unique<OperatingTimeCounters>(
        getProcessIdent(), m_pConfiguration->getThrustMotorLayout(), m_pConfiguration->hasLubeMotor(),
        m_pConfiguration->hasLubePump(), *m_pStore, m_pMissedEvents, m_ticks);
}

void LogProcess::postRun()
{
    handleMails();
    if (m_counters) {
        m_counters->update();
    }
}

void LogProcess::handleMails()
{
    ZelMail mail;
    while (tryReceive(mail)) {
        if (mail.getMsgId() == DbParamOrder::kMessageId) {
            DbParamOrder order;
            order.fromMail(mail);
            if (m_counters) {
                m_counters->handleOrder(order);
            }
        } else if (mail.getMsgId() == LogOrderMail::kMessageId) {
            LogOrderMail order;
            order.fromMail(mail);
            handleLogOrder(order);
        } else {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
        }
    }
}

void LogProcess::handleLogOrder(const LogOrderMail& order)
{
    if (!m_counters) {
        return;
    }
    const std::int32_t code = order.getOrder();
    if (code < LogOrderMail::kThrustPumpTime || code > LogOrderMail::kIdleTime) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, code);
        return;
    }
    // A time for a pump the rig does not have is dropped without a report, unlike an unknown code.
    if ((code == LogOrderMail::kThrustPumpTime && !m_counters->hasThrustPumpCounter()) ||
        (code == LogOrderMail::kLubePumpTime && !m_counters->hasLubeCounter())) {
        return;
    }
    // The codes run one above the OperatingTime values, so code 3 sets the time with value 2; the
    // two lists must keep the same order.
    m_counters->setTime(static_cast<OperatingTime>(code - 1), order.getValue());
}

} // namespace rb
