// rb::drillControl::drillFeedControl::DFCFlowActuationCalc: the open-loop
// flow valve actuation (percent) for a wanted penetration rate v (m/h):
//
//     q = area x v / 600   (l/min; cap end area while reaming, else rod end)
//     a = lookupY (q) of the table for q > 0, else 0; clamped to 0 .. 100
//
// The table's y values are 5, 10, 15, 20, 100 % actuation; its x values
// (l/min) start as 1, 2.5, 6, 11, 59 and follow the elements of
// DBI_DRI_PEN_RATE_FLOW_CALIB_TABLE.
#ifndef DRILLCONTROL_DFCFLOWACTUATIONCALC_H
#define DRILLCONTROL_DFCFLOWACTUATIONCALC_H

#include "QuorSystem/RBCalibTable.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace rb::drillControl::drillFeedControl {

class IDFCFlowActuationCalc {
public:
    virtual ~IDFCFlowActuationCalc() = default;
    virtual double calculateFlowActuation(double penetrationRate) = 0;
};

class DFCFlowActuationCalc : public IDFCFlowActuationCalc, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr int kPoints = 5;

    // Nothing is owned; every datapoint (element) is subscribed with its
    // present value delivered at once.
    DFCFlowActuationCalc(zel::datapoint::FloatDatapoint& rodEndArea, zel::datapoint::FloatDatapoint& capEndArea,
                         zel::datapoint::LongDatapoint& reamingOn, zel::datapoint::FloatVectorDatapoint& calibTable);
    DFCFlowActuationCalc(const DFCFlowActuationCalc&) = delete;
    DFCFlowActuationCalc& operator=(const DFCFlowActuationCalc&) = delete;

    double calculateFlowActuation(double penetrationRate) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    const RBCalibTable& table() const { return m_table; }

private:
    zel::datapoint::FloatDatapoint& m_dpRodEndArea;
    zel::datapoint::FloatDatapoint& m_dpCapEndArea;
    zel::datapoint::LongDatapoint& m_dpReamingOn;
    zel::datapoint::FloatVectorDatapoint& m_dpCalibTable;
    RBCalibTable m_table;
    double m_rodEndArea = 0.0;
    double m_capEndArea = 0.0;
    int m_reaming = 0;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl::drillFeedControl

#endif
