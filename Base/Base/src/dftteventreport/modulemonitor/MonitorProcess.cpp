/*
 * Runs the process that watches the configured modules. The constructor builds one monitor for
 * each unit the factory supports, first the central modules and then those under each parent.
 * After that a single loop feeds every mail to all monitors, and timer mails drive the periodic
 * checks. The monitors are used one after another from this loop.
 */
#include "Base/dftteventreport/modulemonitor/MonitorProcess.h"

#include "Base/dftteventreport/DFTTLogMails.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorFactory.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/timer/ZelTimer.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace zel::dftteventreport::modulemonitor {

MonitorProcess::MonitorProcess(IDFTTEventHandler& handler, const IMonitoredUnits& units, IDataBaseWrapper* db,
                               UnitStatusClient unitStatus, std::int32_t checkPeriodMs)
    : ZelProcess(kProcessId, ProcessSetup{TaskPriority::kDFTTMonitorProcess, StackSize{0x4000}, MailboxSize{500}},
                 "DFTTMonitorProcess", nullptr, true),
      // Timers live to the end of the program, like the process.
      m_pTimer(new ZelTimer(getProcessIdent(), true, kTimerId)),
      m_pEventHandler(handler)
{
    m_pTimer->setPeriod(checkPeriodMs);
    const ModuleMonitorFactory factory(db != nullptr ? *db : m_ownDb, m_settings, handler, unitStatus);
    ZelList<std::int32_t> list;
    units.getConfiguredUnits(list);
    for (std::int32_t unit : list) {
        // A null result means that there is no monitor for this unit, and the unit is skipped.
        if (std::unique_ptr<IMonitorBase> monitor = factory.createCentralMonitor(unit)) {
            m_monitors.push_back(std::move(monitor));
        }
    }
    ZelList<std::int32_t> parents;
    units.getParentUnits(parents);
    for (std::int32_t parent : parents) {
        units.getModulesUnder(parentIndexOf(parent), list);
        for (std::int32_t unit : list) {
            if (std::unique_ptr<IMonitorBase> monitor = factory.createLocalMonitor(unit, parent)) {
                m_monitors.push_back(std::move(monitor));
            }
        }
    }
}

void MonitorProcess::run()
{
    // All monitors are initialized before the first one subscribes, and the timer starts last, so
    // no periodic check can meet a monitor that is not yet set up.
    for (const std::unique_ptr<IMonitorBase>& monitor : m_monitors) {
        monitor->initialize();
    }
    for (const std::unique_ptr<IMonitorBase>& monitor : m_monitors) {
        monitor->subscribe(kProcessId);
    }
    m_pTimer->start();
    for (;;) {
        receive(m_mail);
        dispatch(m_mail);
    }
}

void MonitorProcess::dispatch(ZelMail& mail)
{
    bool handled = false;
    // The monitors share one flag and all see the mail, even after one of them has handled it.
    for (const std::unique_ptr<IMonitorBase>& monitor : m_monitors) {
        monitor->handleMail(mail, handled);
    }
    if (mail.getMsgId() == ZelTimerMail::kMessageId) {
        handled = true;
        ZelTimerMail timer;
        timer.fromMail(mail);
        // A timer mail counts as handled even if its id is another one or logging is off; only the
        // checks are left out then.
        if (timer.getTimerId() == kTimerId && m_pEventHandler.isLoggingEnabled()) {
            for (const std::unique_ptr<IMonitorBase>& monitor : m_monitors) {
                monitor->check();
            }
        }
    } else if (mail.getMsgId() == kMonitorResetMailId) {
        handled = true;
        for (const std::unique_ptr<IMonitorBase>& monitor : m_monitors) {
            monitor->reset();
        }
    }
    if (!handled) {
        DebugInfo::reportAssert("MonitorProcess", 181);
    }
}

} // namespace zel::dftteventreport::modulemonitor
