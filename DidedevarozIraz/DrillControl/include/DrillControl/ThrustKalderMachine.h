// rb::drillControl::ThrustKalderMachine: the thrust outputs of the Kalder
// machine: feed up or down with a pressure and a flow valve command, fast
// traverse with a valve current, and DBI_GUI_THRUST_ON for the display
// (on while both pressure and flow are commanded). While
// DBI_DRI_FORCED_OUTPUT is true (outputs forced from a tool) no command
// writes anything.
//
//     thrust.feed(800, 600, true);   // feed down
//     thrust.stop();
#ifndef DRILLCONTROL_THRUSTKALDERMACHINE_H
#define DRILLCONTROL_THRUSTKALDERMACHINE_H

#include <cstdint>

#include "DrillControl/IThrust.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class ThrustKalderMachine : public IThrust, public zel::datapoint::IDatapointSubscriber {
public:
    // The datapoints of DBI_OUT_R_THRUST_OIL_PRES, DBI_OUT_R_THRUST_OIL_FLOW,
    // DBI_OUT_R_THRUST_CYL_FEED_DOWN, DBI_OUT_R_THRUST_CYL_FEED_UP,
    // DBI_OUT_R_THRUST_CYL_TRAVERSE, DBI_OUT_R_SET_THRUST_TO_TRAVERSE,
    // DBI_OUT_R_SET_THRUST_PRESSURE_TO_FEED, DBI_OUT_R_TRAVERSE_LOAD,
    // DBI_GUI_THRUST_ON, DBI_THRUST_PUMP_OIL_FLOW_CURRENT_AT_TRAVERSE and
    // DBI_DRI_FORCED_OUTPUT; not owned.
    ThrustKalderMachine(zel::datapoint::LongDatapoint& pressure, zel::datapoint::LongDatapoint& flow,
                        zel::datapoint::BoolDatapoint& feedDown, zel::datapoint::BoolDatapoint& feedUp,
                        zel::datapoint::LongDatapoint& traverseCurrent, zel::datapoint::BoolDatapoint& setToTraverse,
                        zel::datapoint::BoolDatapoint& pressureToFeed, zel::datapoint::BoolDatapoint& traverseLoad,
                        zel::datapoint::BoolDatapoint& guiThrustOn, zel::datapoint::LongDatapoint& flowAtTraverse,
                        zel::datapoint::BoolDatapoint& forcedOutput);
    ThrustKalderMachine(const ThrustKalderMachine&) = delete;
    ThrustKalderMachine& operator=(const ThrustKalderMachine&) = delete;

    bool isThrustOn() override { return m_traverseActive || m_thrustOn; }
    long traverse(long current) override;
    void stopTraverse() override { traverse(0); }
    long getTraverseCurrent() override { return m_traverseCurrent.get(); }
    void setFlow(long flow) override;
    void setPressure(long pressure) override;
    void stop() override;
    void feed(long pressure, long flow, bool downwards) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    // One valve's output, unless the output is forced; a value other than 0
    // leaves the valve's traverse mode.
    void setValve(zel::datapoint::LongDatapoint& output, zel::datapoint::BoolDatapoint& traverseMode, bool& active,
                  long value);
    void updateThrustOn();

    zel::datapoint::LongDatapoint& m_pressure;
    zel::datapoint::LongDatapoint& m_flow;
    zel::datapoint::BoolDatapoint& m_feedDown;
    zel::datapoint::BoolDatapoint& m_feedUp;
    zel::datapoint::LongDatapoint& m_traverseCurrent;
    zel::datapoint::BoolDatapoint& m_setToTraverse;
    zel::datapoint::BoolDatapoint& m_pressureToFeed;
    zel::datapoint::BoolDatapoint& m_traverseLoad;
    zel::datapoint::BoolDatapoint& m_guiThrustOn;
    zel::datapoint::LongDatapoint& m_flowAtTraverse;
    zel::datapoint::BoolDatapoint& m_forcedOutputDp;
    bool m_thrustOn = false;
    bool m_pressureActive = false;
    bool m_flowActive = false;
    bool m_traverseActive = false;
    bool m_forcedOutput = false;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace rb::drillControl

#endif
