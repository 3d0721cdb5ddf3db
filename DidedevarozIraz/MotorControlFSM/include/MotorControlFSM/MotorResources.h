// rb::motorcontrol::MotorResources: the system states of the rig from the
// motors' running datapoints, published as events on every change.
//
//     rotation system  = rotation motor on
//     feed system      = rotation motor on (no separate feed system) or
//                        feed motor on
//     auxiliary system = the feed system's motor on, or extra aux motor on
//     lube system      = lube motor on
//
// After each notification the changed states are published in the order
// lube, rotation, feed, auxiliary (EvXxxSystemStarted / Stopped, the shared
// instances). The datapoints and the event service are borrowed; those of
// motors not used may be null.
#ifndef MOTORCONTROLFSM_MOTORRESOURCES_H
#define MOTORCONTROLFSM_MOTORRESOURCES_H

#include "MotorControlFSM/IMotorResources.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::motorcontrol {

class MotorResources : public zel::datapoint::IDatapointSubscriber, public IMotorResources {
public:
    MotorResources(bool noSeparateFeedSystem, bool lubeSystemUsed, bool extraAuxMotorUsed,
                   zel::events::IEventService* eventService, zel::datapoint::BoolDatapoint* rotationMotorOn,
                   zel::datapoint::BoolDatapoint* feedMotorOn, zel::datapoint::BoolDatapoint* lubeMotorOn,
                   zel::datapoint::BoolDatapoint* extraAuxMotorOn);
    MotorResources(const MotorResources&) = delete;
    MotorResources& operator=(const MotorResources&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    bool isRotationSystemStarted() override { return m_rotationSystemStarted; }
    bool isFeedSystemStarted() override { return m_feedSystemStarted; }
    bool isAuxilarySystemStarted() override { return m_auxilarySystemStarted; }
    bool isLubeSystemStarted() override { return !m_lubeSystemUsed || m_lubeMotorOn; }

private:
    void subscribeTo(zel::datapoint::BoolDatapoint* datapoint);

    bool m_noSeparateFeedSystem;
    bool m_lubeSystemUsed;
    bool m_extraAuxMotorUsed;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::BoolDatapoint* m_dpRotationMotorOn;
    zel::datapoint::BoolDatapoint* m_dpFeedMotorOn;
    zel::datapoint::BoolDatapoint* m_dpLubeMotorOn;
    zel::datapoint::BoolDatapoint* m_dpExtraAuxMotorOn;
    bool m_rotationMotorOn;
    bool m_feedMotorOn;
    bool m_lubeMotorOn;
    bool m_extraAuxMotorOn;
    bool m_rotationSystemStarted;
    bool m_feedSystemStarted;
    bool m_auxilarySystemStarted;
    zel::datapoint::FollowedDatapoints m_followed;
};

} // namespace rb::motorcontrol

#endif
