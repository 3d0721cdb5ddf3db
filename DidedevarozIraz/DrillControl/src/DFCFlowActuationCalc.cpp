/*
 * Turns a penetration rate into a flow valve actuation in percent, by way of the cylinder flow and
 * a five-point calibration table. The areas, the reaming state and the table's X values follow
 * datapoints, so a result reflects their latest values.
 */
#include "DrillControl/DFCFlowActuationCalc.h"

namespace rb::drillControl::drillFeedControl {

namespace {

const double kFlowCalibX[DFCFlowActuationCalc::kPoints] = {1.0, 2.5, 6.0, 11.0, 59.0};
const double kFlowCalibY[DFCFlowActuationCalc::kPoints] = {5.0, 10.0, 15.0, 20.0, 100.0};

} // namespace

DFCFlowActuationCalc::DFCFlowActuationCalc(zel::datapoint::FloatDatapoint& rodEndArea,
                                           zel::datapoint::FloatDatapoint& capEndArea,
                                           zel::datapoint::LongDatapoint& reamingOn,
                                           zel::datapoint::FloatVectorDatapoint& calibTable)
    : m_dpRodEndArea(rodEndArea),
      m_dpCapEndArea(capEndArea),
      m_dpReamingOn(reamingOn),
      m_dpCalibTable(calibTable),
      m_table(kPoints)
{
    // Built-in curve for the start; the Y values stay as set here, while the calibration datapoint
    // replaces X values one by one.
    for (int i = 0; i < kPoints; ++i) {
        m_table.setX(kFlowCalibX[i], i);
        m_table.setY(kFlowCalibY[i], i);
    }
    m_followed.copy(m_dpRodEndArea, m_rodEndArea);
    m_followed.copy(m_dpCapEndArea, m_capEndArea);
    m_followed.copy(m_dpReamingOn, m_reaming);
    for (std::int32_t i = 0; i < kPoints; ++i) {
        m_followed.follow(m_dpCalibTable.getElement(i),
                          [this, i]() { m_table.setX(m_dpCalibTable.getElement(i).get(), i); });
    }
}

// With an area of 300 and a rate of 12 the flow is 300 * 12 / 600 = 6, where the built-in table
// holds 15.
double DFCFlowActuationCalc::calculateFlowActuation(double penetrationRate)
{
    const double area = m_reaming != 0 ? m_capEndArea : m_rodEndArea;
    const double flow = area * penetrationRate / 600.0;
    // Zero or reverse flow skips the table, whose lowest point would otherwise decide the result.
    const double actuation = flow > 0.0 ? m_table.lookupY(flow) : 0.0;
    return actuation < 0.0 ? 0.0 : (actuation > 100.0 ? 100.0 : actuation);
}

void DFCFlowActuationCalc::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

} // namespace rb::drillControl::drillFeedControl
