// rb::drillControl::compensationTableFsm::CompensationTableDataObj: the data
// and actions of the compensation table sampling. The sample area is the
// band of crosshead positions between DBI_COMP_TABLE_LOWER_AREA_LIMIT and
// DBI_COMP_TABLE_UPPER_AREA_LIMIT (mm; 20 and 2100 until they change),
// passed from the upper to the lower limit while drilling downwards and the
// other way upwards. Each sample adds the compensation force at the
// crosshead position; each 100 mm of travel (the last step ends at the far
// limit) the mean of the step is stored with the step's middle position,
// up to 21 means. createTable hands the means to the compensation table as
// the table of the current direction.
//
//     downwards                         upwards
//     start:  position >= upper limit   position <= lower limit
//     passed: position <= lower limit   position >= upper limit
#ifndef DRILLCONTROL_COMPENSATIONTABLEDATAOBJ_H
#define DRILLCONTROL_COMPENSATIONTABLEDATAOBJ_H

#include <cstdint>

#include "DrillControl/CompensationTable.h"
#include "DrillControl/ThrustCylinderCalculations.h"
#include "DrillControl/ThrustCylinderSensors.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "QuorSystem/IEventReport.h"
#include "Tools/IDebugLogger.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl::compensationTableFsm {

class ICompensationTableDataObj {
public:
    virtual void sampleData() = 0;
    virtual bool isSampleAreaPassed() = 0;
    virtual bool isThrustOn() = 0;
    virtual bool isEmergencyStopActivated() = 0;
    virtual void createTable() = 0;
    virtual void reportEvent(int eventId) = 0;
    virtual void reportEventState(int eventId, bool active) = 0;
    virtual void resetSampling() = 0;
    virtual bool isAtStartPosition() = 0;
    virtual bool isInSampleArea() = 0;
    virtual void setSequenceRunning(bool running) = 0;

protected:
    ~ICompensationTableDataObj() = default;
};

class CompensationTableDataObj : public ICompensationTableDataObj, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kMaxMeans = 21;
    static constexpr std::int32_t kStep = 100;

    // The first seven must not be null (zel::assert::AssertNotNullFailure);
    // nothing is owned.
    CompensationTableDataObj(compensationTable::CompensationTable* pCompensationTable, IEventReport* pIEventReport,
                             ICrossheadPos* pCrossheadPos, IDrillDirection* pDrillDirection,
                             IThrustCylinderCalculations* pThrustCylinderCalculations,
                             IThrustCylinderSensors* pThrustCylinderSensors,
                             ruDedu::tools::IDebugLogger* pDebugLogger, zel::datapoint::BoolDatapoint* thrustOn,
                             zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::LongDatapoint* upperLimit,
                             zel::datapoint::LongDatapoint* lowerLimit,
                             zel::datapoint::BoolDatapoint* sequenceRunning);
    CompensationTableDataObj(const CompensationTableDataObj&) = delete;
    CompensationTableDataObj& operator=(const CompensationTableDataObj&) = delete;

    void sampleData() override;
    bool isSampleAreaPassed() override;
    bool isThrustOn() override { return m_thrustOn; }
    bool isEmergencyStopActivated() override { return m_emergencyStopActivated; }
    void createTable() override;
    void reportEvent(int eventId) override;
    void reportEventState(int eventId, bool active) override;
    void resetSampling() override;
    bool isAtStartPosition() override;
    bool isInSampleArea() override;
    void setSequenceRunning(bool running) override { m_sequenceRunning->set(running); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    std::int32_t getStoredCount() const { return m_storedCount; }
    const ZelVector<double>& getMeanPositions() const { return m_meanPositions; }
    const ZelVector<double>& getMeanCompensations() const { return m_meanCompensations; }

private:
    bool isDownwards() const { return m_pDrillDirection->isDrillingDownwards(); }
    double position() const { return m_pCrossheadPos->getPosition(); }
    void storeMean(double meanPosition, double mean);

    compensationTable::CompensationTable* m_pCompensationTable;
    IEventReport* m_pIEventReport;
    ICrossheadPos* m_pCrossheadPos;
    IDrillDirection* m_pDrillDirection;
    IThrustCylinderCalculations* m_pThrustCylinderCalculations;
    IThrustCylinderSensors* m_pThrustCylinderSensors;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    zel::datapoint::BoolDatapoint* m_thrustOnDp;
    zel::datapoint::BoolDatapoint* m_emergencyStopDp;
    zel::datapoint::LongDatapoint* m_upperLimitDp;
    zel::datapoint::LongDatapoint* m_lowerLimitDp;
    zel::datapoint::BoolDatapoint* m_sequenceRunning;
    std::int32_t m_upperLimit = 2100;
    std::int32_t m_lowerLimit = 20;
    std::int32_t m_step = kStep;
    std::int32_t m_storedCount = 0;
    bool m_thrustOn = false;
    bool m_emergencyStopActivated = false;
    double m_sum = 0.0;
    std::int32_t m_sampleCount = 0;
    double m_previousBoundary = 0.0;
    double m_nextBoundary = 0.0;
    ZelVector<double> m_meanPositions;
    ZelVector<double> m_meanCompensations;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl::compensationTableFsm

#endif
