// kalder::stinger::PressureOutputControl: one stinger level's pressure
// requests in front of the shared regulator. It keeps the level's out, in,
// active and no-interlock pressures and its ramp rate, and turns a request
// into a set point or a ramp of the regulator. It ignores every select
// request until the first setPressure has started it; once started, a
// change of the out, in or no-interlock pressure item applies that pressure
// at once.
#ifndef STINGERS_FSM_PRESSUREOUTPUTCONTROL_H
#define STINGERS_FSM_PRESSUREOUTPUTCONTROL_H

#include "Stingers/Fsm/IPressureOutputControl.h"
#include "Stingers/Fsm/IPressureRegulator.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::stinger {

class PressureOutputControl : public IPressureOutputControl, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned.
    PressureOutputControl(IPressureRegulator* regulator, zel::datapoint::FloatDatapoint* inPressure,
                          zel::datapoint::FloatDatapoint* outPressure,
                          zel::datapoint::FloatDatapoint* inPressureNoInterlock,
                          zel::datapoint::FloatDatapoint* outPressureNoInterlock,
                          zel::datapoint::FloatDatapoint* activePressure, zel::datapoint::LongDatapoint* rampRate);
    ~PressureOutputControl() override;
    PressureOutputControl(const PressureOutputControl&) = delete;
    PressureOutputControl& operator=(const PressureOutputControl&) = delete;

    double setPressure(double pressure) override;
    double selectGroupPressure(int kind, IStingerGroupHandler& group) override;
    double selectPressure(int kind) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    // The kept pressure of kinds 1, 2, 4, 10 and 11; 0.0 for any other.
    double keptPressure(int kind) const;

    IPressureRegulator* m_pRegulator;
    zel::datapoint::FloatDatapoint* m_pInPressure;
    zel::datapoint::FloatDatapoint* m_pOutPressure;
    zel::datapoint::FloatDatapoint* m_pInPressureNoInterlock;
    zel::datapoint::FloatDatapoint* m_pOutPressureNoInterlock;
    zel::datapoint::FloatDatapoint* m_pActivePressure;
    zel::datapoint::LongDatapoint* m_pRampRate;
    double m_outPressure = 0.0;
    double m_inPressure = 0.0;
    double m_activePressure = 0.0;
    double m_outPressureNoInterlock = 0.0;
    double m_inPressureNoInterlock = 0.0;
    double m_rampRate = 1.0;
    bool m_started = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
