// rb::drillControl::drillFeedControl::DFCNetforceRestartLastActuations:
// keeps the pressure valve actuation of the last bit-force drilling so that
// drilling restarts from it after a net-force reset.
//
//     arm -> record (a)... -> commit (available) -> activate ... deactivate
//     clear: back to nothing stored (deactivating first)
//
// While active the bit-force machine skips its ramp state and the pressure
// valve's maximum actuation is the stored one.
#ifndef DRILLCONTROL_DFCNETFORCERESTARTLASTACTUATIONS_H
#define DRILLCONTROL_DFCNETFORCERESTARTLASTACTUATIONS_H

#include "DrillControl/BitForceControlFSM.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl::drillFeedControl {

class IDFCNetforceRestartLastActuations {
public:
    virtual ~IDFCNetforceRestartLastActuations() = default;
    virtual void arm() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    virtual bool isAvailable() const = 0;
    virtual void commit() = 0;
    virtual void record(double actuation) = 0;
    virtual bool isActive() const = 0;
    virtual void clear() = 0;
};

class DFCNetforceRestartLastActuations : public IDFCNetforceRestartLastActuations {
public:
    // Nothing is owned; activeDebug is DBI_DRI_DFC_IS_RESTART_LAST_ACTUATION_ACTIVE_DEBUG.
    DFCNetforceRestartLastActuations(IBitForceControlFSM& bitForceControl, zel::datapoint::BoolDatapoint& activeDebug);

    void arm() override;
    // Nothing available: a failed-check report, no change.
    void activate() override;
    void deactivate() override;
    bool isAvailable() const override { return m_available; }
    void commit() override;
    void record(double actuation) override;
    bool isActive() const override { return m_active; }
    void clear() override;

    double getStoredActuation() const { return m_actuation; }

private:
    IBitForceControlFSM& m_bitForceControl;
    zel::datapoint::BoolDatapoint& m_activeDebug;
    double m_actuation = 0.0;
    bool m_armed = false;
    bool m_active = false;
    bool m_available = false;
};

} // namespace rb::drillControl::drillFeedControl

#endif
