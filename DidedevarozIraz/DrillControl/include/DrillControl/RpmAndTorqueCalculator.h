// rb::drillControl::rpmAndTorqueCalc::RpmAndTorqueCalculator: once per sync
// cycle the drill string's signed speed and torque from the drive
// calculation at the current gear ratio (0 without a gear), less the
// optional torque loss (never below 0), written to DBI_DRI_ACTUAL_STRING_RPM,
// DBI_DRI_STRING_RPM (magnitude) and DBI_DRI_ACTUAL_TORQUE. It follows the
// make-up and break-out progress events to switch the drive efficiency.
//
//     calculator.calculate();   // after the pulse sensor and the gear control
#ifndef DRILLCONTROL_RPMANDTORQUECALCULATOR_H
#define DRILLCONTROL_RPMANDTORQUECALCULATOR_H

#include <boost/mpl/vector.hpp>

#include "DrillControl/IDriveMotorEfficiency.h"
#include "DrillControl/IGeneralDriveRpmAndTorqueCalculations.h"
#include "DrillControl/IRpmAndTorqueCalculator.h"
#include "DrillControl/ITorqueLoss.h"
#include "Gearbox/IGearControl.h"
#include "QuorSystem/RBSystemEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::drillControl::rpmAndTorqueCalc {

using RpmAndTorqueEvents = boost::mpl::vector<EvMakeupProgress, EvBreakInProgress>;

class RpmAndTorqueCalculator : public IRpmAndTorqueCalculator, public zel::events::EventHandler<RpmAndTorqueEvents> {
public:
    // The torque loss may be null; the other collaborators must not be
    // (zel::assert::AssertNotNullFailure).
    RpmAndTorqueCalculator(zel::events::IEventService* pEventService, IGeneralDriveRpmAndTorqueCalculations* drive,
                           IDriveMotorEfficiencyManager* efficiency, gearbox::IGearControl* gearControl,
                           const ITorqueLoss* torqueLoss, zel::datapoint::FloatDatapoint& actualRpm,
                           zel::datapoint::FloatDatapoint& rpm, zel::datapoint::FloatDatapoint& torque);
    ~RpmAndTorqueCalculator() override = default;
    RpmAndTorqueCalculator(const RpmAndTorqueCalculator&) = delete;
    RpmAndTorqueCalculator& operator=(const RpmAndTorqueCalculator&) = delete;

    void calculate();
    double getRpm() const override { return m_rpm; }
    double getTorque() const override { return m_torque; }

    void handle(const EvMakeupProgress& event) override;
    void handle(const EvBreakInProgress& event) override;

private:
    IGeneralDriveRpmAndTorqueCalculations* m_pDriveRpmAndTorqueCalc;
    IDriveMotorEfficiencyManager* m_pDriveMotorEfficiency;
    gearbox::IGearControl* m_pGearControl;
    const ITorqueLoss* m_pTorqueLoss;
    zel::datapoint::FloatDatapoint& m_actualRpm;
    zel::datapoint::FloatDatapoint& m_rpmDp;
    zel::datapoint::FloatDatapoint& m_torqueDp;
    bool m_makeupActive = false;
    bool m_breakInActive = false;
    double m_rpm = 0.0;
    double m_torque = 0.0;
    zel::events::EventServiceEntry<RpmAndTorqueEvents> m_eventEntry;
};

} // namespace rb::drillControl::rpmAndTorqueCalc

#endif
