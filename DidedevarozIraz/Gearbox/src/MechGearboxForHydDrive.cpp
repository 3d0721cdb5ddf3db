#include "Gearbox/MechGearboxForHydDrive.h"

#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace rb {
namespace gearbox {

MechGearboxForHydDrive::MechGearboxForHydDrive(zel::datapoint::LongDatapoint& shiftOutput,
                                               zel::datapoint::BoolDatapoint& gear1Sensor,
                                               zel::datapoint::BoolDatapoint& gear2Sensor,
                                               zel::datapoint::FloatDatapoint& ratio1,
                                               zel::datapoint::FloatDatapoint& ratio2,
                                               zel::events::IEventService* eventService,
                                               zel::time::ITimerService* timerService, IAuxValve* auxValve,
                                               IEventReport* eventReport)
    : m_shiftOutput(shiftOutput),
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
    zel::assert::assertNotNull(m_pEventService, "MechGearboxForHydDrive::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "MechGearboxForHydDrive::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pAuxValve, "MechGearboxForHydDrive::m_pAuxValve", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "MechGearboxForHydDrive::m_pEventReport", __FILE__, __LINE__);
    m_pEventService->addEventHandler(&m_handler);
    m_pEventService->subscribe(&m_subscription);
    m_gear1Sensor.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_gear2Sensor.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_ratio1Dp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_ratio2Dp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

MechGearboxForHydDrive::~MechGearboxForHydDrive()
{
    m_gear1Sensor.unsubscribe(this);
    m_gear2Sensor.unsubscribe(this);
    m_ratio1Dp.unsubscribe(this);
    m_ratio2Dp.unsubscribe(this);
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(&m_handler);
}

void MechGearboxForHydDrive::shiftTo(long gear, std::int32_t output)
{
    if (m_state == gear) {
        return;
    }
    m_state = kNoGear;
    m_shifting = true;
    m_shiftOutput.set(output);
    m_pAuxValve->request(kAuxValveUser);
    m_pTimerService->scheduleTimer(EvTimeoutTimerExpired::prototype(), kShiftTimeoutMs);
}

void MechGearboxForHydDrive::stop()
{
    m_shiftOutput.set(0);
    m_pAuxValve->release(kAuxValveUser);
    m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
    if (m_shifting) {
        m_pEventReport->report(EV_GEAR_SHIFT_ERROR, ProcessIdent(-3));
    }
    m_shifting = false;
}

double MechGearboxForHydDrive::getRatio() const
{
    if (m_state == kGear1) {
        return m_ratio1;
    }
    if (m_state == kGear2) {
        return m_ratio2;
    }
    return 0.0;
}

bool MechGearboxForHydDrive::isRatioValid() const
{
    return m_gear1Received && m_gear2Received && m_ratio1Received && m_ratio2Received;
}

void MechGearboxForHydDrive::onSensor(bool engaged, long gear, bool otherEngaged)
{
    if (engaged) {
        m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
        m_state = gear;
        m_shiftOutput.set(0);
        m_pAuxValve->release(kAuxValveUser);
        m_shifting = false;
    } else if (!otherEngaged) {
        m_state = kNoGear;
    }
}

void MechGearboxForHydDrive::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_gear1Sensor) {
        m_gear1Engaged = m_gear1Sensor.get();
        onSensor(m_gear1Engaged, kGear1, m_gear2Engaged);
        m_gear1Received = true;
    } else if (&datapoint == &m_gear2Sensor) {
        m_gear2Engaged = m_gear2Sensor.get();
        onSensor(m_gear2Engaged, kGear2, m_gear1Engaged);
        m_gear2Received = true;
    } else if (&datapoint == &m_ratio1Dp) {
        m_ratio1 = m_ratio1Dp.get();
        m_ratio1Received = true;
    } else if (&datapoint == &m_ratio2Dp) {
        m_ratio2 = m_ratio2Dp.get();
        m_ratio2Received = true;
    }
}

void MechGearboxForHydDrive::onShiftTimeout()
{
    m_state = kFault;
    m_shifting = false;
    m_shiftOutput.set(0);
    m_pAuxValve->release(kAuxValveUser);
    m_pEventReport->report(EV_GEAR_SHIFT_ERROR, ProcessIdent(-3));
}

} // namespace gearbox
} // namespace rb
