/*
 * Keeps a mode and two flags, forced output and emergency stop, for the code that uses this
 * supplier. The constructor enters m_mode with the event service and hands each datapoint to
 * m_watch together with its flag; onDatapointChanged() then lets m_watch refresh.
 */
#include "Operator/MovingMechanicsCommonDataSupplier.h"

#include "ZelBasic/AssertionFailure.h"

namespace {

// Returns the pointer it checked, so the check can run inside the initializer list.
template <class T>
T* checkedSupplierInput(T* pointer, const char* name)
{
    zel::assert::assertNotNull(pointer, name, __FILE__, __LINE__);
    return pointer;
}

} // namespace

MovingMechanicsCommonDataSupplier::MovingMechanicsCommonDataSupplier(
    zel::events::IEventService* eventService, rb::motorcontrol::IMotorResources* motorResources,
    zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::BoolDatapoint* emergencyStop)
    : m_pEventService(checkedSupplierInput(eventService, "MovingMechanicsCommonDataSupplier::m_pEventService")),
      m_pMotorResources(
          checkedSupplierInput(motorResources, "MovingMechanicsCommonDataSupplier::m_pMotorResources")),
      m_pForcedOutput(forcedOutput),
      m_pEmergencyStop(emergencyStop)
{
    m_eventEntry.enter(m_pEventService, &m_mode);
    // Both datapoint pointers are dereferenced here, so callers must pass existing datapoints.
    m_watch.copy(*m_pForcedOutput, m_forced);
    m_watch.copy(*m_pEmergencyStop, m_emergencyStop);
}

MovingMechanicsCommonDataSupplier::~MovingMechanicsCommonDataSupplier() = default;

void MovingMechanicsCommonDataSupplier::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}
