// MonitorProcess ("DFTTMonitorProcess", -288): one module monitor for every
// configured I/O module, checked once a second while DFTT logging is
// enabled. It takes
//
//     -1   ZelTimerMail   timer id 1: every monitor checks its module
//     -156 monitor reset  every monitor re-arms its alarms
//     and whatever a monitor takes (the supply-voltage item orders)
//
// Every mail is offered to every monitor first; a mail nobody takes is a
// failed check (MonitorProcess, line 181). The monitors are made at
// construction, central units first, then the modules of each parent unit
// in list order (a module listed under two parents gets a monitor for
// each); they live as long as the process.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MONITORPROCESS_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MONITORPROCESS_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Base/dftteventreport/IDFTTEventHandler.h"
#include "Base/dftteventreport/modulemonitor/IDataBaseWrapper.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitor.h"
#include "Base/dftteventreport/modulemonitor/ModuleMonitorSettings.h"
#include "Base/dftteventreport/modulemonitor/MonitoredUnits.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelTimer;

namespace zel::dftteventreport::modulemonitor {

class MonitorProcess : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = -288;
    static constexpr std::uint32_t kTimerId = 1;
    static constexpr std::int32_t kCheckPeriodMs = 1000;

    // Created held. Neither the handler nor the units are owned; a null
    // database is the program's. The monitors ask the given unit status;
    // the timer mails every checkPeriodMs.
    MonitorProcess(IDFTTEventHandler& handler, const IMonitoredUnits& units, IDataBaseWrapper* db = nullptr,
                   UnitStatusClient unitStatus = UnitStatusClient(), std::int32_t checkPeriodMs = kCheckPeriodMs);

    void run() override;

    std::size_t getMonitorCount() const { return m_monitors.size(); }

private:
    void dispatch(ZelMail& mail);

    DataBaseWrapper m_ownDb;
    ModuleMonitorSettings m_settings;
    ZelTimer* m_pTimer;
    std::vector<std::unique_ptr<IMonitorBase>> m_monitors;
    ZelMail m_mail;
    IDFTTEventHandler& m_pEventHandler;
};

} // namespace zel::dftteventreport::modulemonitor

#endif
