#include "Gearbox/MechGearboxForElectricDrive.h"

#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace rb {
namespace gearbox {

MechGearboxForElectricDrive::MechGearboxForElectricDrive(
    zel::datapoint::BoolDatapoint& gear1Output, zel::datapoint::BoolDatapoint& gear2Output,
    zel::datapoint::BoolDatapoint& gear1Sensor, zel::datapoint::BoolDatapoint& gear2Sensor,
    zel::datapoint::FloatDatapoint& ratio1, zel::datapoint::FloatDatapoint& ratio2,
    zel::events::IEventService* eventService, zel::time::ITimerService* timerService, IAuxValve* auxValve,
    IEventReport* eventReport)
    : m_gear1Output(gear1Output),
      m_gear2Output(gear2Output),
      m_gear1Sensor(gear1Sensor),
      m_gear2Sensor(gear2Sensor),
      m_ratio1Dp(ratio1),
      m_ratio2Dp(ratio2),
      m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pAuxValve(auxValve),
      m_pEventReport(eventReport),
      m_handler(*this)
{
    zel::assert::assertNotNull(m_pEventService, "MechGearboxForElectricDrive::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "MechGearboxForElectricDrive::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pAuxValve, "MechGearboxForElectricDrive::m_pAuxValve", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "MechGearboxForElectricDrive::m_pEventReport", __FILE__, __LINE__);
    m_pEventService->addEventHandler(&m_handler);
    m_pEventService->subscribe(&m_subscription);
    m_gear1Sensor.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_gear2Sensor.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_ratio1Dp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_ratio2Dp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_pTimerService->scheduleTimer(EvInitializeTimerExpired::prototype(), kInitialReadMs);
}

MechGearboxForElectricDrive::~MechGearboxForElectricDrive()
{
    m_gear1Sensor.unsubscribe(this);
    m_gear2Sensor.unsubscribe(this);
    m_ratio1Dp.unsubscribe(this);
    m_ratio2Dp.unsubscribe(this);
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(&m_handler);
}

void MechGearboxForElectricDrive::shiftTo(long gear)
{
    if (m_state == gear) {
        return;
    }
    m_state = kNoGear;
    m_pendingGear1 = gear == kGear1;
    m_pendingGear2 = gear == kGear2;
    m_gear1Output.set(gear == kGear1);
    m_gear2Output.set(gear == kGear2);
    m_pAuxValve->request(kAuxValveUser);
    m_pTimerService->scheduleTimer(EvTimeoutTimerExpired::prototype(), kShiftTimeoutMs);
}

void MechGearboxForElectricDrive::switchOutputsOff()
{
    m_gear1Output.set(false);
    m_gear2Output.set(false);
    m_pAuxValve->release(kAuxValveUser);
}

void MechGearboxForElectricDrive::stop()
{
    switchOutputsOff();
    m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
    if (m_pendingGear1 || m_pendingGear2) {
        m_pEventReport->report(EV_GEAR_SHIFT_ERROR, ProcessIdent(-3));
    }
    m_pendingGear1 = false;
    m_pendingGear2 = false;
}

double MechGearboxForElectricDrive::getRatio() const
{
    if (m_state == kGear1) {
        return m_ratio1;
    }
    if (m_state == kGear2) {
        return m_ratio2;
    }
    return 0.0;
}

bool MechGearboxForElectricDrive::isRatioValid() const
{
    return m_gear1Received && m_gear2Received && m_ratio1Received && m_ratio2Received;
}

void MechGearboxForElectricDrive::onSensor(bool engaged, long gear, bool& pending, bool otherPending, bool received)
{
    if (engaged && pending) {
        m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
        switchOutputsOff();
        pending = false;
        m_state = gear;
    } else if (!otherPending && !engaged && received) {
        m_state = kNoGear;
    }
}

void MechGearboxForElectricDrive::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_gear1Sensor) {
        onSensor(m_gear1Sensor.get(), kGear1, m_pendingGear1, m_pendingGear2, m_gear1Received);
        m_gear1Received = true;
    } else if (&datapoint == &m_gear2Sensor) {
        onSensor(m_gear2Sensor.get(), kGear2, m_pendingGear2, m_pendingGear1, m_gear2Received);
        m_gear2Received = true;
    } else if (&datapoint == &m_ratio1Dp) {
        m_ratio1 = m_ratio1Dp.get();
        m_ratio1Received = true;
    } else if (&datapoint == &m_ratio2Dp) {
        m_ratio2 = m_ratio2Dp.get();
        m_ratio2Received = true;
    }
}

void MechGearboxForElectricDrive::onShiftTimeout()
{
    m_state = kFault;
    switchOutputsOff();
    m_pEventReport->report(EV_GEAR_SHIFT_ERROR, ProcessIdent(-3));
}

void MechGearboxForElectricDrive::onInitializeTimeElapsed()
{
    if (m_gear1Sensor.get()) {
        m_state = kGear1;
    } else if (m_gear2Sensor.get()) {
        m_state = kGear2;
    } else {
        m_state = kNoGear;
    }
}

} // namespace gearbox
} // namespace rb
