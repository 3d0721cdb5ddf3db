// rb::drillControl::RBRpmAndTorqueCalculatorBuilder: builds the rotation
// speed and torque calculation of the configured drive with the datapoints
// it uses (the own module's elements): a hydraulic drive (type 0) gets the
// hydraulic calculation on the dual pulse sensor or on the motor speed
// input; an electric drive with frequency converter (type 1) gets the
// converter calculation and hydraulic calculations that answer 0.
#ifndef DRILLCONTROL_RBRPMANDTORQUECALCULATORBUILDER_H
#define DRILLCONTROL_RBRPMANDTORQUECALCULATORBUILDER_H

#include <memory>

#include "DrillControl/DriveMotorEfficiency.h"
#include "DrillControl/HydDriveRpmAndTorqueCalculator.h"
#include "DrillControl/IHydDriveRpmAndTorqueCalculations.h"
#include "DrillControl/IHydMotorSpecificTorque.h"
#include "DrillControl/RpmAndTorqueCalculator.h"
#include "DrillControl/VFDriveRpmAndTorqueCalculator.h"
#include "PeripheralDevices/IDualPulseRpmSensorHandler.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace rb::drillControl {

class RBRpmAndTorqueCalculatorBuilder {
public:
    // The datapoint server and the efficiency must not be null
    // (zel::assert::AssertNotNullFailure); another drive type throws
    // zel::exception::IllegalStateException.
    RBRpmAndTorqueCalculatorBuilder(long driveType, bool useDualPulseRpmSensor,
                                    zel::datapoint::IDatapointServer* pDatapointServer,
                                    zel::events::IEventService* eventService, gearbox::IGearControl* gearControl,
                                    DriveMotorEfficiency* pDriveMotorEfficiency, IDualPulseRpmSensorHandler* pulses,
                                    IHydMotorSpecificTorque* specificTorque, const ITorqueLoss* torqueLoss);
    ~RBRpmAndTorqueCalculatorBuilder();

    rpmAndTorqueCalc::RpmAndTorqueCalculator* getRpmAndTorqueCalculator() const { return m_calculator.get(); }
    IHydDriveRpmAndTorqueCalculations* getHydDriveRpmAndTorqueCalculations() const { return m_pHyd; }

private:
    std::unique_ptr<rpmAndTorqueCalc::drives::VFDriveRpmAndTorqueCalculator> m_vf;
    std::unique_ptr<rpmAndTorqueCalc::drives::HydDriveRpmAndTorqueCalculator> m_hyd;
    std::unique_ptr<IHydDriveRpmAndTorqueCalculationsDummy> m_dummy;
    IHydDriveRpmAndTorqueCalculations* m_pHyd = nullptr;
    std::unique_ptr<rpmAndTorqueCalc::RpmAndTorqueCalculator> m_calculator;
};

} // namespace rb::drillControl

#endif
