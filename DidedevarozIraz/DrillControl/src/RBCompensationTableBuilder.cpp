/*
 * Creates the compensation table, the data its state machine works on and the machine itself, then
 * connects them. The full constructor looks up the datapoints and builds the objects in dependency
 * order; execute() then runs the machine. The default constructor creates only a table, with no
 * machine to run.
 */
#include "DrillControl/RBCompensationTableBuilder.h"

#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

using rb::drillControl::compensationTable::CompensationTable;
using rb::drillControl::compensationTableFsm::CompensationTableData;
using rb::drillControl::compensationTableFsm::CompensationTableDataObj;
using rb::drillControl::compensationTableFsm::CompensationTableFsm;

} // namespace

RBCompensationTableBuilder::RBCompensationTableBuilder() : m_pCompensationTable(std::make_unique<CompensationTable>())
{
}

RBCompensationTableBuilder::RBCompensationTableBuilder(
    rb::IEventReport* pEventReport, zel::datapoint::IDatapointServer* pDatapointServer,
    zel::events::IEventService* pEventService, zel::time::ITimerService* pTimerService, ICrossheadPos* pCrossheadPos,
    rb::drillControl::IThrustCylinderCalculations* pThrustCylinderCalculations,
    rb::drillControl::IThrustCylinderSensors* pThrustCylinderSensors,
    rb::drillControl::IDrillDirection* pDrillDirection)
    : m_pDatapointServer(pDatapointServer), m_enabled(true)
{
    // The server is dereferenced immediately, so it must not be null. The lookup object lives only
    // for this constructor, while the objects built below receive addresses of the points it
    // returns, so those points must outlive it.
    rb::drillControl::OwnUnitItems items(*m_pDatapointServer);
    m_pCompensationTable = std::make_unique<CompensationTable>(
        pCrossheadPos, pDrillDirection, &items.doubleVector(DBI_COMP_TABLE_DOWNWARDS_POS_VALUES),
        &items.doubleVector(DBI_COMP_TABLE_DOWNWARDS_COMPENSATION_VALUES),
        &items.doubleVector(DBI_COMP_TABLE_UPWARDS_POS_VALUES),
        &items.doubleVector(DBI_COMP_TABLE_UPWARDS_COMPENSATION_VALUES),
        &items.boolPoint(DBI_COMP_TABLE_TRIG_SAVE_TO_DEVLOG),
        &items.boolPoint(DBI_USE_COMPENSATION_TABLE));
    // Created before the data object, which receives a plain pointer to it.
    m_pDebugLogger = std::make_unique<ruDedu::tools::DebugLogger>(
        items.longPoint(DBI_COMP_TABLE_DEBUG_PRINT_DESTINATION));
    // Receives plain pointers to the table and the logger; both stay owned by this builder and
    // must exist by now.
    m_pDataObj = std::make_unique<CompensationTableDataObj>(
        m_pCompensationTable.get(), pEventReport, pCrossheadPos, pDrillDirection, pThrustCylinderCalculations,
        pThrustCylinderSensors, m_pDebugLogger.get(), &items.boolPoint(DBI_GUI_THRUST_ON),
        &items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
        &items.longPoint(DBI_COMP_TABLE_UPPER_AREA_LIMIT),
        &items.longPoint(DBI_COMP_TABLE_LOWER_AREA_LIMIT),
        &items.boolPoint(DBI_COMP_TABLE_SEQUENCE_RUNNING));
    // The machine and its data refer to each other, so this takes three steps: create the machine,
    // create the data with a pointer to it, then build the machine from the data. build() cannot
    // come earlier, as it needs the finished data object.
    m_pFsm = std::make_unique<CompensationTableFsm>();
    m_pMachineData =
        std::make_unique<CompensationTableData>(m_pFsm.get(), pEventService, pTimerService, m_pDataObj.get());
    m_pFsm->build(m_pMachineData.get());
}

// Defined in the source file because destroying the unique_ptr members needs their complete types.
RBCompensationTableBuilder::~RBCompensationTableBuilder() = default;

void RBCompensationTableBuilder::execute()
{
    // The full constructor sets m_enabled and also creates m_pMachineData, so the flag tells
    // whether there is a machine to run.
    if (m_enabled) {
        m_pMachineData->execute();
    }
}
