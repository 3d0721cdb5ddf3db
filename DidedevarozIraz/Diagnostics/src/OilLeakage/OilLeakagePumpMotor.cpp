/*
 * Merges the start and stop events of two motor systems into one pumps-running flag for the oil
 * leakage supervisor. Each handler stores its own system's state and then calls tell(), which
 * passes on the OR of both. Both flags start false, so a system counts as stopped until its first
 * start event arrives.
 */
#include "Diagnostics/OilLeakage/OilLeakagePumpMotor.h"

#include "ZelBasic/AssertionFailure.h"

namespace rb::diagnostics::oilLeakage {

OilLeakagePumpMotor::OilLeakagePumpMotor(zel::events::IEventService* eventService,
                                         IOilLeakageSupervisor* supervisor)
    : m_pSupervisor(supervisor), m_rotationRunning(false), m_auxiliaryRunning(false)
{
    zel::assert::assertNotNull(eventService, "OilLeakagePumpMotor::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pSupervisor, "OilLeakagePumpMotor::m_pSupervisor", __FILE__, __LINE__);
    // Entered last, once both pointers are checked, because the handlers use m_pSupervisor.
    m_eventEntry.enter(eventService, this);
}

void OilLeakagePumpMotor::handle(const rb::motorcontrol::EvRotationSystemStarted&)
{
    m_rotationRunning = true;
    tell();
}

void OilLeakagePumpMotor::handle(const rb::motorcontrol::EvRotationSystemStopped&)
{
    m_rotationRunning = false;
    tell();
}

void OilLeakagePumpMotor::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxiliaryRunning = true;
    tell();
}

void OilLeakagePumpMotor::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxiliaryRunning = false;
    tell();
}

void OilLeakagePumpMotor::tell()
{
    // Sent after each event, even if the result is unchanged: when rotation stops while the
    // auxiliary system runs, the supervisor gets true again.
    m_pSupervisor->setPumpsRunning(m_rotationRunning || m_auxiliaryRunning);
}

} // namespace rb::diagnostics::oilLeakage
