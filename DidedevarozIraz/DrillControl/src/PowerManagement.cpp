/*
 * Watches the used current against the current limit, publishes the used percentage and reports a
 * warning event. onDbChange() stores new currents and withdraws the warning once the limit is no
 * longer exceeded, while isCurrentLimitReached() raises it. The warning is therefore raised only
 * when that method is called, not by a change of current alone. m_warningActive links the two, so
 * each report is sent once per change.
 */
#include "DrillControl/PowerManagement.h"

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/database/DbParamOrder.h"

PowerManagement::PowerManagement(const DataBaseIdent& usedCurrentItem, rb::IEventReport* pEventReport)
    : PowerManagement(usedCurrentItem, pEventReport, DataBaseIdent::own(DBI_CURRENT_PERC_USED))
{
}

// Takes the item for the percentage as well, so a further instance can publish its own value
// without overwriting the default one.
PowerManagement::PowerManagement(const DataBaseIdent& usedCurrentItem, rb::IEventReport* pEventReport,
                                 const DataBaseIdent& percentItem)
    : m_usedCurrentItem(usedCurrentItem), m_percentItem(percentItem), m_pEventReport(pEventReport)
{
    zel::assert::assertNotNull(m_pEventReport, "PowerManagement::m_pEventReport", __FILE__, __LINE__);
}

bool PowerManagement::isCurrentLimitReached()
{
    // Reaching the limit exactly already counts: 60 used of 60 returns true.
    const bool reached = m_currentLimit <= m_usedCurrent;
    if (reached && !m_warningActive) {
        m_pEventReport->reportState(EV_POWER_MANAGEMENT_WARNING, true,
                                    zel::eventreport::EventReporting::reportingIdent());
        m_warningActive = true;
    }
    return reached;
}

void PowerManagement::subscribeItems(const ProcessIdent& process)
{
    m_db.subscribe(DataBaseIdent::own(DBI_CURRENT_LIMIT), process, false, true);
    m_db.subscribe(m_usedCurrentItem, process, false, true);
}

void PowerManagement::onDbChange(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    bool changed = true;
    // The used current can come from two items, one read as a float and the other as an integer.
    // The item given to the constructor must be one of them, since a change of any other item is
    // not taken as a current.
    if (id == DBI_INP_V_USED_CURRENT) {
        m_usedCurrent = order.getFloat();
    } else if (id == DBI_CURRENT_LIMIT) {
        m_currentLimit = order.getFloat();
    } else if (id == DBI_VF_DRIVE_MOTOR_CURRENT) {
        m_usedCurrent = order.getLong();
    } else {
        changed = false;
    }
    if (changed) {
        // A limit of 0 has no percentage: full scale while current is drawn.
        double percent = 0.0;
        if (m_currentLimit > 0.0) {
            // Not capped here: 45 of 60 gives 75 percent, and 90 of 60 gives 150.
            percent = m_usedCurrent / m_currentLimit * 100.0;
        } else if (m_usedCurrent > 0.0) {
            percent = kMaxPercentUsed;
        }
        m_db.setFloat(m_percentItem, percent);
    }
    if (m_currentLimit >= m_usedCurrent && m_warningActive) {
        m_pEventReport->reportState(EV_POWER_MANAGEMENT_WARNING, false,
                                    zel::eventreport::EventReporting::reportingIdent());
        m_warningActive = false;
    }
}
