// ModuleMonitorSettings: what every module monitor shares: the keys of the
// supply-voltage items and the DFTT event ids of the monitors' alarms.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORSETTINGS_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_MODULEMONITORSETTINGS_H

#include <cstdint>

#include "ZelGeneral/database/DataBaseIdent.h"

namespace zel::dftteventreport::modulemonitor {

struct ModuleMonitorSettings {
    // -506 DBI_SUPPLY_VOLTAGE_LOW_ERROR (float, volts, default 18)
    DataBaseIdent supplyVoltageLowLimit = DataBaseIdent::own(-506);
    // -507 DBI_SUPPLY_VOLTAGE_LOW_HYSTERESIS (float, volts, default 1)
    DataBaseIdent supplyVoltageHysteresis = DataBaseIdent::own(-507);
    // -508 DBI_SUPPLY_VOLTAGE_LOW_ERR_DELAY (long, ms, default 2000)
    DataBaseIdent supplyVoltageDelay = DataBaseIdent::own(-508);
    std::int32_t moduleNotAliveEventId = -99934;
    std::int32_t moduleStoppedEventId = -99933;
    std::int32_t supplyVoltageLowEventId = -99931;
    std::int32_t statusFlagAEventId = -99930;
    std::int32_t statusFlagBEventId = -99929;
    std::int32_t channelFaultEventId = -99928;
};

} // namespace zel::dftteventreport::modulemonitor

#endif
