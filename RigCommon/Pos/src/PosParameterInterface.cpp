/*
 * Gathers the database item ids, event ids and text numbers of the positioning code in one object,
 * grouped by the part that needs them. A class takes the object and works with its group, as
 * PosLinkData does with the link factors and the developer command items, instead of naming the
 * constants itself.
 */
#include "Pos/PosParameterInterface.h"

#include "Base/items/BaseDbTable.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommon/RigCommonEventIds.h"

// The three lists run in parallel: entry 0 is the minimum current at velocity fraction 0.0, entry
// 1 the maximum at 1.0. A change in one list needs the same change in the others.
CylinderCurrentDbId::CylinderCurrentDbId() : m_negativeIds(2), m_positiveIds(2), m_velocityFractions(2)
{
    m_negativeIds[0] = DBI_MOVE_CYL_NEG_MIN_CURR;
    m_negativeIds[1] = DBI_MOVE_CYL_NEG_MAX_CURR;
    m_positiveIds[0] = DBI_MOVE_CYL_POS_MIN_CURR;
    m_positiveIds[1] = DBI_MOVE_CYL_POS_MAX_CURR;
    m_velocityFractions[0] = 0.0;
    m_velocityFractions[1] = 1.0;
}

// Looks at the item id alone, in both directions; which cylinder an order is meant for has to be
// settled by the caller.
bool CylinderCurrentDbId::contains(long itemId) const
{
    for (std::int32_t id : m_negativeIds) {
        if (id == itemId) {
            return true;
        }
    }
    for (std::int32_t id : m_positiveIds) {
        if (id == itemId) {
            return true;
        }
    }
    return false;
}

// The braces fill each group by position, so the ids must stand in the order in which the group
// declares its members. Swapping two ids of the same type still compiles, but would, for example,
// store the proportional factor as the integration factor. The cylinder texts are used in pairs,
// such as -202502 with -202503.
PosParameterInterface::PosParameterInterface()
    : forcedOutputItem(DBI_MOVE_FORCED_OUTPUT),
      deactMoveConditionsItem(DBI_MOVE_DEACT_MOVE_CONDITIONS),
      events{EVENT_POS_DATA_STATUS_ERR,       EVENT_POS_DATA_STATUS_WARN,          EVENT_POS_DATA_RELIABILITY_ERR,
             EVENT_LINK_OUTSIDE_WORKING_AREA, EV_SENSOR_DEPENDENCY_DEACTIVATED,    EV_POS_INP_ERROR_USE_EMERGENCY_MODE,
             EV_POS_NOT_ALLOCATED,            EV_POS_IN_AUTO},
      cylinderTexts{{-202515, -202514, -202517, -202516, -202502, -202503}},
      positionItems{DBI_MOVE_LINK_POSITIONS, DBI_MOVE_INPUT_CALIBRATION_CHANGE, BaseDbTable::DBI_DB_LOADING_PARAMETERS},
      calibRegulatorItems{DBI_MOVE_CALIB_REG_REL_VELOCITY,   DBI_MOVE_CALIBRATE_REGULATOR,
                          DBI_MOVE_CALIB_REG_REF_POS,        DBI_MOVE_CALIB_REG_POS_ERROR,
                          DBI_MOVE_CALIB_REG_REF_VELOCITY,   DBI_MOVE_CALIB_REG_OUTP_VELOCITY,
                          DBI_MOVE_SELECTED_LINK},
      linkParameterItems{DBI_MOVE_LINK_PROP_FACT, DBI_MOVE_LINK_INT_FACT},
      developerCommandItems{DBI_MOVE_DEVELOPER_COMMAND, DBI_MOVE_DEVELOPER_COMMAND_DATA,
                            DBI_MOVE_DEVELOPER_COMMAND_CHOSEN_LINK},
      calibOutputItems{DBI_MOVE_SELECTED_CYLINDER_TEXT_1,    DBI_MOVE_SELECTED_CYLINDER_TEXT_2,
                       DBI_MOVE_CALIBRATE_OUTPUT,            DBI_MOVE_CALIB_OUTPUT_CYL_CURR,
                       DBI_MOVE_CALIB_CYL_REFERENCE_VEL,     DBI_MOVE_CALIB_CYL_RELATIVE_VELOCITY,
                       DBI_MOVE_SELECTED_CYLINDER,           DBI_MOVE_CALIB_STATUS,
                       DBI_MOVE_CALIB_METHOD,                DBI_MOVE_CALIB_UNDO_ENABLE,
                       DBI_MOVE_CALIB_SAVE_ENABLE,           DBI_MOVE_SEL_EXTRA_CALIB_VALUE}
{
}
