// rb::drillControl::compensationTable::CompensationTable: the thrust force
// to compensate at each crosshead position (mm -> kN), one table for
// drilling downwards and one for upwards, answered by linear interpolation
// (held flat outside the table). The tables come from the compensation
// table sampling and are kept in the four vector items
// DBI_COMP_TABLE_{DOWNWARDS,UPWARDS}_{POS,COMPENSATION}_VALUES (21 entries,
// position 0 for an empty one, downwards in falling order). A direction
// needs at least 3 entries of 0.1 mm or more to have a curve; compensation
// is only applied while DBI_USE_COMPENSATION_TABLE is set (after it
// changes). Setting DBI_COMP_TABLE_TRIG_SAVE_TO_DEVLOG writes both tables
// and their use every 25 mm to the developer log.
//
// The empty form (no arguments) has no items and always answers 0.
#ifndef DRILLCONTROL_COMPENSATIONTABLE_H
#define DRILLCONTROL_COMPENSATIONTABLE_H

#include <memory>

#include "MainDrillFSM/ICompensationTable.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "Tools/LinearApproximationCurve.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace rb::drillControl::compensationTable {

class CompensationTable : public ICompensationTable, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr double kMinPosition = 0.1;
    static constexpr double kUsageTop = 2200.0;
    static constexpr double kUsageStep = 25.0;

    CompensationTable();
    // None may be null (zel::assert::AssertNotNullFailure); none is owned.
    CompensationTable(ICrossheadPos* pCrossheadPos, IDrillDirection* pDrillDirection,
                      zel::datapoint::DoubleVectorDatapoint* dpvPosDataDownwardsDrillingTable,
                      zel::datapoint::DoubleVectorDatapoint* dpvCompensationDataDownwardsDrillingTable,
                      zel::datapoint::DoubleVectorDatapoint* dpvPosDataUpwardsDrillingTable,
                      zel::datapoint::DoubleVectorDatapoint* dpvCompensationDataUpwardsDrillingTable,
                      zel::datapoint::BoolDatapoint* dpTrigSaveCompTableDataToDevLog,
                      zel::datapoint::BoolDatapoint* dpCompTableInUse);
    CompensationTable(const CompensationTable&) = delete;
    CompensationTable& operator=(const CompensationTable&) = delete;

    double getCompensation() override;

    // A new table of the direction, in the order it was sampled; the curve
    // is rebuilt and the vectors are stored in the items as given. The
    // empty form ignores them.
    void setDownwardsTable(ZelVector<double> positions, ZelVector<double> compensations);
    void setUpwardsTable(ZelVector<double> positions, ZelVector<double> compensations);

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    static std::unique_ptr<LinearApproximationCurve> buildCurve(ZelVector<double> positions,
                                                                ZelVector<double> compensations, bool downwards);
    static bool isUsable(const std::unique_ptr<LinearApproximationCurve>& curve);
    // The table of one direction: its curve rebuilt from the vectors, which
    // are stored in its two items; nothing without items (the empty form).
    static void setTable(std::unique_ptr<LinearApproximationCurve>& curve,
                         zel::datapoint::DoubleVectorDatapoint* positionItem,
                         zel::datapoint::DoubleVectorDatapoint* compensationItem, ZelVector<double> positions,
                         ZelVector<double> compensations, bool downwards);
    void writeTableDump();
    void writeUsageDump();
    // When the save trigger is set: both dumps to the developer log, and the
    // trigger cleared again.
    void saveDumpsOnTrigger();

    ICrossheadPos* m_pCrossheadPos = nullptr;
    IDrillDirection* m_pDrillDirection = nullptr;
    zel::datapoint::DoubleVectorDatapoint* m_dpvPosDataDownwardsDrillingTable = nullptr;
    zel::datapoint::DoubleVectorDatapoint* m_dpvCompensationDataDownwardsDrillingTable = nullptr;
    zel::datapoint::DoubleVectorDatapoint* m_dpvPosDataUpwardsDrillingTable = nullptr;
    zel::datapoint::DoubleVectorDatapoint* m_dpvCompensationDataUpwardsDrillingTable = nullptr;
    zel::datapoint::BoolDatapoint* m_dpTrigSaveCompTableDataToDevLog = nullptr;
    zel::datapoint::BoolDatapoint* m_dpCompTableInUse = nullptr;
    bool m_tableInUse = false;
    std::unique_ptr<LinearApproximationCurve> m_downwardsCurve;
    std::unique_ptr<LinearApproximationCurve> m_upwardsCurve;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl::compensationTable

#endif
