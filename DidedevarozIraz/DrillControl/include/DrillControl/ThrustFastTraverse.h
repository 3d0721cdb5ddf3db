// Two wrappers of the feed valves for fast traverse (jog feed). Both pass
// every operation but the jog feed and its stop to the wrapped valves.
//
// ThrustFastTraverseForceLimiting stops a positive jog feed while the
// thrust force, -(unfiltered net or total force of the drill input), is
// above DBI_FAST_TRAVERSE_FORCE_LIMITING_MAX with the limiting on
// (DBI_FAST_TRAVERSE_FORCE_LIMITING_ON), and reports event 511 once per
// limited jog; a change of the switch is filed as state report 512. Jogs
// backward, with the feed direction switch on or with inverted rotation
// pass through unlimited.
//
// ThrustRampFastTraverse ramps the jog current on the context's cyclic
// execute event from the present current to the requested one, with steps
// of (maximum - minimum) / (ramp time / sample time) of the fast-traverse
// currents (the whole range for ramp times of one sample or less).
#ifndef DRILLCONTROL_THRUSTFASTTRAVERSE_H
#define DRILLCONTROL_THRUSTFASTTRAVERSE_H

#include "MainDrillFSM/IFastTraverseCurrent.h"
#include "DrillControl/IRotationDirection.h"
#include "DrillControl/IThrust.h"
#include "MainDrillFSM/FeedDirection.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/SingleEventHandler.h"

#include <boost/mpl/vector.hpp>

namespace rb::drillControl {

// The pass-through part of both wrappers.
class FastTraverseThrustWrapper : public IThrust {
public:
    bool isThrustOn() override { return m_thrust.isThrustOn(); }
    long getTraverseCurrent() override { return m_thrust.getTraverseCurrent(); }
    void setFlow(long flow) override { m_thrust.setFlow(flow); }
    void setPressure(long pressure) override { m_thrust.setPressure(pressure); }
    void stop() override { m_thrust.stop(); }
    void feed(long pressure, long flow, bool downwards) override { m_thrust.feed(pressure, flow, downwards); }

protected:
    explicit FastTraverseThrustWrapper(IThrust& thrust) : m_thrust(thrust) {}
    ~FastTraverseThrustWrapper() = default;

    IThrust& m_thrust;
};

class ThrustFastTraverseForceLimiting : public FastTraverseThrustWrapper, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr int kForceLimitedEvent = 511;
    static constexpr int kForceLimitingSwitchEvent = 512;

    // Nothing is owned; the datapoints are subscribed with their present
    // values delivered at once.
    ThrustFastTraverseForceLimiting(IThrust& thrust, IEventReport& eventReport, const IRBDrillInput& drillInput,
                                    IRotationDirection& rotationDirection, zel::datapoint::BoolDatapoint& limitingOn,
                                    zel::datapoint::FloatDatapoint& maximumForce, bool useNetForce);
    ThrustFastTraverseForceLimiting(const ThrustFastTraverseForceLimiting&) = delete;
    ThrustFastTraverseForceLimiting& operator=(const ThrustFastTraverseForceLimiting&) = delete;

    long traverse(long current) override;
    void stopTraverse() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    bool isLimited() const { return m_limited; }

private:
    IEventReport& m_eventReport;
    const IRBDrillInput& m_drillInput;
    FeedDirection m_feedDirection;
    IRotationDirection& m_rotationDirection;
    zel::datapoint::BoolDatapoint& m_dpLimitingOn;
    zel::datapoint::FloatDatapoint& m_dpMaximumForce;
    bool m_limitingOn = false;
    double m_maximumForce = 0.0;
    bool m_reportArmed = true;
    bool m_limited = false;
    bool m_useNetForce;
    bool m_rearm = true;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

class ThrustRampFastTraverse : public FastTraverseThrustWrapper,
                               public zel::datapoint::IDatapointSubscriber,
                               public zel::events::SingleEventHandler<zel::activecxt::RunExecuteEvent> {
public:
    // Nothing is owned. The handler registers and subscribes itself with the
    // event service; the ramp times (s) are subscribed with their present
    // values delivered at once.
    ThrustRampFastTraverse(zel::events::IEventService& eventService, IThrust& thrust,
                           const IFastTraverseCurrent& fastTraverseCurrent,
                           zel::datapoint::FloatDatapoint& increaseRampTime,
                           zel::datapoint::FloatDatapoint& decreaseRampTime, int sampleTimeMs);
    ~ThrustRampFastTraverse() override = default;
    ThrustRampFastTraverse(const ThrustRampFastTraverse&) = delete;
    ThrustRampFastTraverse& operator=(const ThrustRampFastTraverse&) = delete;

    long traverse(long current) override;
    void stopTraverse() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    void handle(const zel::activecxt::RunExecuteEvent& event) override;

    bool isRampActive() const { return m_rampActive; }
    int getPresentCurrent() const { return m_presentCurrent; }

private:
    int stepOf(double rampTimeMs, bool forward) const;
    void stopRamp();

    const IFastTraverseCurrent& m_fastTraverseCurrent;
    zel::datapoint::FloatDatapoint& m_dpIncreaseRampTime;
    zel::datapoint::FloatDatapoint& m_dpDecreaseRampTime;
    double m_increaseRampTimeMs = 80.0;
    double m_decreaseRampTimeMs = 80.0;
    int m_sampleTimeMs;
    int m_presentCurrent = 0;
    int m_increaseStep = 40;
    int m_decreaseStep = 40;
    bool m_rampActive = false;
    int m_targetCurrent = 0;
    zel::datapoint::FollowedDatapoints m_followed{this};
    zel::events::EventServiceEntry<boost::mpl::vector<zel::activecxt::RunExecuteEvent>> m_eventEntry;
};

} // namespace rb::drillControl

#endif
