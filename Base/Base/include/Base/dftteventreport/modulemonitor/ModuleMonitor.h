// The module monitors of the DFTT report: one per supervised I/O module.
// On every check a monitor asks the module's status and reports each newly
// raised alarm once to the DFTT event handler:
//   -99934 module not alive, -99933 module stopped, -99931 supply voltage
//   low (with supply supervision: limit, hysteresis and delay from the
//   items DBI_SUPPLY_VOLTAGE_LOW_*, followed while the program runs), as
//   module events; -99930 status flag A, -99929 status flag B as module
//   events and -99928 a faulty connector as a signal event with its
//   connector id.
// A flag or channel alarm is re-armed at the first check that finds it
// clear; reset re-arms every alarm, so faults still present are reported
// again at the next check.
//
//   ModuleMonitorBase   resolver, main unit, decoder: supply supervision
// The monitors of the I/O modules with channel diagnostics, channel
// monitors, are in their own ModuleMonitor<Type>.h.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITOR_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITOR_H

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Base/dftteventreport/IDFTTEventHandler.h"
#include "Base/dftteventreport/modulemonitor/AlarmControl.h"
#include "Base/dftteventreport/modulemonitor/IDataBaseWrapper.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorSettings.h"
#include "Base/dftteventreport/modulemonitor/ModuleStatus.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::dftteventreport::modulemonitor {

class IMonitorBase {
public:
    // Subscribes the process to the items the monitor follows.
    virtual void subscribe(std::int32_t processId) = 0;
    // Sets handled when the monitor took the mail.
    virtual void handleMail(const ZelMail& mail, bool& handled) = 0;
    virtual void initialize() = 0;
    virtual void check() = 0;
    virtual void reset() = 0;
    virtual ~IMonitorBase();
};

class ModuleMonitorBase : public IMonitorBase {
public:
    // The status is owned; database, settings and handler are not. The tick
    // source drives the alarms' delays (default: the OS tick count).
    ModuleMonitorBase(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                      const ModuleMonitorSettings& settings, IDFTTEventHandler& handler, bool supplySupervision,
                      ZelStopWatch::TickSource ticks = nullptr);
    ~ModuleMonitorBase() override;

    void subscribe(std::int32_t processId) override;
    void handleMail(const ZelMail& mail, bool& handled) override;
    void initialize() override;
    void check() override;
    void reset() override;

protected:
    void reportModuleEvent(long alarmId);

    std::unique_ptr<IModuleStatus> m_status;
    const ModuleMonitorSettings& m_settings;
    bool m_supplySupervision;
    IDataBaseWrapper& m_db;
    IDFTTEventHandler& m_handler;
    AlarmControl m_aliveAlarm;
    AlarmControl m_stoppedAlarm;
    std::unique_ptr<AlarmControl> m_supplyAlarm;
};

// The monitors of the modules with status flags and channel diagnostics.
class ChannelModuleMonitor : public ModuleMonitorBase {
public:
    ChannelModuleMonitor(IDataBaseWrapper& db, std::unique_ptr<IModuleStatus> status,
                         const ModuleMonitorSettings& settings, IDFTTEventHandler& handler, bool supplySupervision,
                         bool flagA, bool flagB, const std::vector<std::int32_t>& connectors,
                         ZelStopWatch::TickSource ticks);

    void check() override;
    void reset() override;

private:
    void checkFlag(AlarmControl* alarm, bool set);

    std::unique_ptr<AlarmControl> m_flagBAlarm;
    std::unique_ptr<AlarmControl> m_flagAAlarm;
    std::map<std::int32_t, AlarmControl> m_channelAlarms;
};

} // namespace zel::dftteventreport::modulemonitor

#endif
