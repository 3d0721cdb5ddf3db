/*
 * Watches a module through its status object and logs an event when a fault appears, not at each
 * check while it lasts. The base monitor covers a missing or stopped module and, if wanted, low
 * supply voltage; the channel monitor adds two status flags and one alarm per connector.
 * initialize loads the supply limits from the database, and handleMail follows later changes for
 * which subscribe has signed up. AlarmControl remembers what has been raised, and reset makes it
 * forget.
 */
#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"

#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace zel::dftteventreport::modulemonitor {

namespace {

// A flag or channel alarm: high mode, limit 0.5, no delay, no hysteresis.
AlarmControl bitAlarm(long alarmId, ZelStopWatch::TickSource ticks)
{
    // The alarm is fed 1.0 or 0.0, and 0.5 lies between them: 1.0 raises it at once, 0.0 clears
    // it.
    return AlarmControl(AlarmControl::kHighMode, alarmId, 0, 0.0, 0.0, 0.5, ticks);
}

} // namespace

IMonitorBase::~IMonitorBase() = default;

ModuleMonitorBase::ModuleMonitorBase(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                                     const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                                     bool supplySupervision, ZelStopWatch::TickSource ticks)
    : m_status(std::move(status)), m_settings(settings), m_supplySupervision(supplySupervision), m_db(db),
      m_handler(handler),
      m_aliveAlarm(AlarmControl::kHighMode, settings.moduleNotAliveEventId, 0, 0.0, 0.0, 0.0, ticks),
      m_stoppedAlarm(AlarmControl::kHighMode, settings.moduleStoppedEventId, 0, 0.0, 0.0, 0.0, ticks)
{
    // The supply alarm exists just for modules that are supervised; the other methods take a null
    // pointer as "not supervised".
    if (m_supplySupervision) {
        m_supplyAlarm = std::make_unique<AlarmControl>(AlarmControl::kLowMode, settings.supplyVoltageLowEventId, 0,
                                                       0.0, 0.0, 0.0, ticks);
    }
}

ModuleMonitorBase::~ModuleMonitorBase() = default;

// Has to run before the first check. Until then the supply limit is 0.0, so a low voltage above
// zero would go unnoticed.
void ModuleMonitorBase::initialize()
{
    m_aliveAlarm.setHighLimit(0.5);
    m_stoppedAlarm.setHighLimit(0.5);
    if (m_supplyAlarm) {
        bool ok = false;
        m_supplyAlarm->setLowLimit(m_db.getFloat(m_settings.supplyVoltageLowLimit, ok));
        m_supplyAlarm->setHysteresis(m_db.getFloat(m_settings.supplyVoltageHysteresis, ok));
        m_supplyAlarm->setDelay(m_db.getLong(m_settings.supplyVoltageDelay, ok));
    }
}

// Signs the process up for changes of the three supply parameters. Without a supply alarm there is
// nothing to follow.
void ModuleMonitorBase::subscribe(std::int32_t processId)
{
    if (!m_supplyAlarm) {
        return;
    }
    const ProcessIdent process(processId);
    m_db.subscribe(m_settings.supplyVoltageLowLimit, process, false, true);
    m_db.subscribe(m_settings.supplyVoltageHysteresis, process, false, true);
    m_db.subscribe(m_settings.supplyVoltageDelay, process, false, true);
}

// Sets handled when the mail changes one of this monitor's parameters and otherwise leaves it
// alone, so a result from an earlier monitor survives.
void ModuleMonitorBase::handleMail(const ZelMail& mail, bool& handled)
{
    if (!m_supplyAlarm || mail.getMsgId() != DbParamOrder::kMessageId) {
        return;
    }
    // Read from a copy, because the caller's mail is const and stays as it was.
    ZelMail copy = mail;
    DbParamOrder order;
    order.fromMail(copy);
    const DataBaseIdent key = order.getDataBaseIdent();
    if (key == m_settings.supplyVoltageLowLimit) {
        handled = true;
        m_supplyAlarm->setLowLimit(order.getFloat());
    } else if (key == m_settings.supplyVoltageHysteresis) {
        handled = true;
        m_supplyAlarm->setHysteresis(order.getFloat());
    } else if (key == m_settings.supplyVoltageDelay) {
        handled = true;
        m_supplyAlarm->setDelay(order.getLong());
    }
}

// Goes from the gravest fault to the mildest and stops at the first one found, so a module that
// does not answer is not also logged as stopped or short of supply. If it is alive, gone, gone,
// alive, gone over five checks, the loss is logged at the second and the fifth.
void ModuleMonitorBase::check()
{
    if (!m_status->isAlive()) {
        if (m_aliveAlarm.check(1.0)) {
            reportModuleEvent(m_aliveAlarm.getAlarmId());
        }
        return;
    }
    // This alarm is fed nothing but 1.0 and so cannot clear by itself. Without the reset, the next
    // loss of the module would not be logged.
    m_aliveAlarm.reset();
    if (m_status->getNmtState() == 1) {
        if (m_stoppedAlarm.check(1.0)) {
            reportModuleEvent(m_stoppedAlarm.getAlarmId());
        }
        return;
    }
    // Needed for the same reason: the next stop must count as new.
    m_stoppedAlarm.reset();
    if (m_supplyAlarm && m_supplyAlarm->check(m_status->getSupplyVoltage())) {
        reportModuleEvent(m_supplyAlarm->getAlarmId());
    }
}

void ModuleMonitorBase::reset()
{
    m_aliveAlarm.reset();
    m_stoppedAlarm.reset();
    if (m_supplyAlarm) {
        m_supplyAlarm->reset();
    }
}

// The alarm id given to the AlarmControl is the event id of the log entry.
void ModuleMonitorBase::reportModuleEvent(long alarmId)
{
    m_handler.logModuleEvent(static_cast<std::int32_t>(m_status->getUnitNo()),
                             static_cast<std::int32_t>(m_status->getParentUnitNo()),
                             static_cast<std::int32_t>(alarmId));
}

ChannelModuleMonitor::ChannelModuleMonitor(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                                           const ModuleMonitorSettings& settings, IDFTTEventHandler& handler,
                                           bool supplySupervision, bool flagA, bool flagB,
                                           const std::vector<std::int32_t>& connectors,
                                           ZelStopWatch::TickSource ticks)
    : ModuleMonitorBase(db, std::move(status), settings, handler, supplySupervision, ticks)
{
    // A flag the module lacks gets no alarm, and checkFlag skips the null pointer.
    if (flagB) {
        m_flagBAlarm = std::make_unique<AlarmControl>(bitAlarm(settings.statusFlagBEventId, ticks));
    }
    if (flagA) {
        m_flagAAlarm = std::make_unique<AlarmControl>(bitAlarm(settings.statusFlagAEventId, ticks));
    }
    for (const std::int32_t connector : connectors) {
        m_channelAlarms.emplace(connector, bitAlarm(settings.channelFaultEventId, ticks));
    }
}

// Logs the change from clear to set. For set, set, clear, set, the first and the last call log an
// event; the clear one ends the alarm and resets it.
void ChannelModuleMonitor::checkFlag(AlarmControl* alarm, bool set)
{
    if (alarm == nullptr) {
        return;
    }
    if (alarm->check(set ? 1.0 : 0.0)) {
        reportModuleEvent(alarm->getAlarmId());
    } else if (!alarm->isAlarmActive()) {
        alarm->reset();
    }
}

void ChannelModuleMonitor::check()
{
    // The base check may return early for a missing or stopped module, but that ends only the base
    // part: flags and channels are still checked below.
    ModuleMonitorBase::check();
    // The alarm pointer is tested first, so the status is not asked for a flag this module has no
    // alarm for.
    checkFlag(m_flagBAlarm.get(), m_flagBAlarm && m_status->isStatusFlagB());
    checkFlag(m_flagAAlarm.get(), m_flagAAlarm && m_status->isStatusFlagA());
    for (auto& [connector, alarm] : m_channelAlarms) {
        if (alarm.check(m_status->hasChannelFault(connector) ? 1.0 : 0.0)) {
            // Channel faults go to the signal log with their connector, unlike the flags, which
            // are logged for the module.
            m_handler.logSignalEvent(static_cast<std::int32_t>(m_status->getUnitNo()),
                                     static_cast<std::int32_t>(m_status->getParentUnitNo()),
                                     static_cast<std::int32_t>(alarm.getAlarmId()), connector);
        } else if (!alarm.isAlarmActive()) {
            alarm.reset();
        }
    }
}

// Forgets the raised alarms of the base and of all flags and channels, so faults still present are
// logged again at the next check.
void ChannelModuleMonitor::reset()
{
    ModuleMonitorBase::reset();
    for (AlarmControl* alarm : {m_flagBAlarm.get(), m_flagAAlarm.get()}) {
        if (alarm != nullptr) {
            alarm->reset();
        }
    }
    for (auto& entry : m_channelAlarms) {
        entry.second.reset();
    }
}

} // namespace zel::dftteventreport::modulemonitor
