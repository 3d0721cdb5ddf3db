// RBCompensationTableBuilder: makes the weight compensation table and, in
// its enabled form, the sampling machine that fills it. The disabled form
// (no arguments) holds the empty table, which answers 0 and is bound to no
// item; its execute does nothing. The enabled form binds the table and the
// sampling to their items (own module) and leaves the machine in SIdle;
// each execute is one control cycle of the machine.
//
//     RBCompensationTableBuilder builder;   // this machine's drill context
//     builder.getCompensationTable()->getCompensation();   // 0
#ifndef DRILLCONTROL_RBCOMPENSATIONTABLEBUILDER_H
#define DRILLCONTROL_RBCOMPENSATIONTABLEBUILDER_H

#include <memory>

#include "DrillControl/CompensationTable.h"
#include "DrillControl/CompensationTableDataObj.h"
#include "DrillControl/CompensationTableFsm.h"
#include "DrillControl/ThrustCylinderCalculations.h"
#include "DrillControl/ThrustCylinderSensors.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "QuorSystem/IEventReport.h"
#include "Tools/DebugLogger.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

class RBCompensationTableBuilder {
public:
    RBCompensationTableBuilder();
    // Nothing given is owned.
    RBCompensationTableBuilder(rb::IEventReport* pEventReport, zel::datapoint::IDatapointServer* pDatapointServer,
                               zel::events::IEventService* pEventService, zel::time::ITimerService* pTimerService,
                               ICrossheadPos* pCrossheadPos,
                               rb::drillControl::IThrustCylinderCalculations* pThrustCylinderCalculations,
                               rb::drillControl::IThrustCylinderSensors* pThrustCylinderSensors,
                               rb::drillControl::IDrillDirection* pDrillDirection);
    ~RBCompensationTableBuilder();
    RBCompensationTableBuilder(const RBCompensationTableBuilder&) = delete;
    RBCompensationTableBuilder& operator=(const RBCompensationTableBuilder&) = delete;

    void execute();
    rb::drillControl::compensationTable::CompensationTable* getCompensationTable() const
    {
        return m_pCompensationTable.get();
    }

private:
    zel::datapoint::IDatapointServer* m_pDatapointServer = nullptr;
    bool m_enabled = false;
    std::unique_ptr<rb::drillControl::compensationTable::CompensationTable> m_pCompensationTable;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_pDebugLogger;
    std::unique_ptr<rb::drillControl::compensationTableFsm::CompensationTableDataObj> m_pDataObj;
    std::unique_ptr<rb::drillControl::compensationTableFsm::CompensationTableFsm> m_pFsm;
    std::unique_ptr<rb::drillControl::compensationTableFsm::CompensationTableData> m_pMachineData;
};

#endif
