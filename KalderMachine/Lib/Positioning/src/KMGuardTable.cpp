/*
 * Fills the guard table once, at construction, with pairs of an input item and the event that
 * belongs to it; the handling of the guards is left to the base class.
 */
#include "KMPositioning/KMGuardTable.h"

#include "RBInterface/IConfiguration.h"
#include "KMInterface/KMItemIds.h"
#include "RigCommon/RigCommonEventIds.h"

KMGuardTable::KMGuardTable(const rb::IConfiguration& configuration, ZelStopWatch::TickSource ticks)
    : GuardTable(ticks), m_configuration(configuration)
{
    // Without the Australia alarms no guard is added, so the table can be run each cycle without a
    // further check of the configuration here.
    if (!m_configuration.isAustraliaAlarmsUsed()) {
        return;
    }
    const std::int32_t guards[][2] = {
        {DBI_INP_V_DRAIN_PUMP_OVERLOAD, EV_AUS_DRAIN_PUMP_OVERLOAD},
        {DBI_INP_V_DRAIN_PUMP_EARTH_FAULT, EV_AUS_DRAIN_PUMP_EARTH_FAULT},
        {DBI_INP_V_DRAIN_PUMP_PILOT_DAMAGE, EV_AUS_DRAIN_PUMP_PILOT_DAMAGE},
        {DBI_INP_V_HYD_PUMP1_OVERLOAD, EV_AUS_HYD_PUMP1_OVERLOAD},
        {DBI_INP_V_HYD_PUMP2_OVERLOAD, EV_AUS_HYD_PUMP2_OVERLOAD},
        {DBI_INP_V_INCORRECT_PHASE_SEQUENCE, EV_AUS_PHASE_SEQUENCE_FAULT},
    };
    for (const auto& guard : guards) {
        addGuard(GuardTableItem(guard[0], guard[1], -1));
    }
}
