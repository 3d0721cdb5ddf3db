/*
 * Passes readings and commands between a caller and the drill input, thrust lever and rotation
 * motor handed over in init. Each accessor asks checkInitialised first, so before init a getter
 * answers 0.0 and a setter does nothing, with one report per call. Values go through unchanged; no
 * range is applied here.
 */
#include "Auto/DrillDataSupplier.h"

#include "MainDrillFSM/RBDrillInput.h"
#include "MainDrillFSM/RBThrustLeverFSM.h"
#include "RotationMotorFSM/RMFSM.h"
#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kDrillDataSupplierSource = "DidedevarozIraz/Auto/Source/DrillDataSupplier";
} // namespace

void DrillDataSupplier::init(RBDrillInput* drillInput,
                             rb::drillControl::drillFeedControl::BitForceControlParam* bitForceParam,
                             rb::application::rotmotor::RMFSM* rotationMotor, RBThrustLeverFSM* thrustLever)
{
    m_pDrillInput = drillInput;
    m_pBitForceParam = bitForceParam;
    m_pRotationMotor = rotationMotor;
    m_pThrustLever = thrustLever;
    // Dereferences rotationMotor, so it must not be null, while the other pointers are only
    // stored. The address is kept, so the motor's parameters must outlive the use of this object.
    m_pRotationParameters = &rotationMotor->parameters();
    m_initialised = true;
}

// The accessors pass their own __LINE__, so the report points at the refused operation and not at
// this helper.
bool DrillDataSupplier::checkInitialised(int line) const
{
    if (!m_initialised) {
        DebugInfo::reportAssert(kDrillDataSupplierSource, line);
    }
    return m_initialised;
}

double DrillDataSupplier::getBitForce()
{
    return checkInitialised(__LINE__) ? m_pDrillInput->getAbsFilteredNetForce() : 0.0;
}

double DrillDataSupplier::getDrillStartRampTime()
{
    return checkInitialised(__LINE__) ? m_pRotationParameters->getDrillStartRampTime() : 0.0;
}

double DrillDataSupplier::getDrillStopRampTime()
{
    return checkInitialised(__LINE__) ? m_pRotationParameters->getDrillStopRampTime() : 0.0;
}

void DrillDataSupplier::setFeedPressure(double percent)
{
    if (checkInitialised(__LINE__)) {
        m_pThrustLever->setPressure(percent);
    }
}

void DrillDataSupplier::setFeedFlow(double percent)
{
    if (checkInitialised(__LINE__)) {
        m_pThrustLever->setFlow(percent);
    }
}

double DrillDataSupplier::getFeedPressure()
{
    return checkInitialised(__LINE__) ? m_pThrustLever->getPressure() : 0.0;
}

double DrillDataSupplier::getFeedFlow()
{
    return checkInitialised(__LINE__) ? m_pThrustLever->getFlow() : 0.0;
}

void DrillDataSupplier::changeRPM(double newRpm, double rampTime)
{
    if (checkInitialised(__LINE__)) {
        m_pRotationMotor->changeRPM(newRpm, rampTime);
    }
}
