/*
 * Locks and unlocks through a pair of solenoids, by button or automatically while the derrick
 * tilts. Buttons count only while the enable button is held, and tilting overrides them. The
 * auxiliary system events are passed on to the solenoid pair, which has the last word on each
 * output.
 */
#include "Misc/DerrickPlunch.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"

namespace kalder::misc {

DerrickPlunch::DerrickPlunch(IAuxValve* auxValve, zel::events::IEventService* eventService,
                             rb::IEventReport* eventReport, zel::datapoint::BoolDatapoint* lockOutput,
                             zel::datapoint::BoolDatapoint* unlockOutput,
                             zel::datapoint::LongDatapoint* derrickTiltInput,
                             zel::datapoint::BoolDatapoint* forcedOutputInput,
                             zel::datapoint::BoolDatapoint* emergencyStopInput)
    : m_solenoids(auxValve, kAuxValveUser, lockOutput, unlockOutput, forcedOutputInput, emergencyStopInput),
      m_pAuxValve(auxValve),
      m_pEventService(eventService),
      m_pEventReport(eventReport),
      m_pDerrickTiltInput(derrickTiltInput)
{
    zel::assert::assertNotNull(m_pAuxValve, "DerrickPlunch::m_pAuxValve", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "DerrickPlunch::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventService, "DerrickPlunch::pEventService", __FILE__, __LINE__);
    m_eventEntry.enter(m_pEventService, this);
    m_watch.add({m_pDerrickTiltInput});
}

DerrickPlunch::~DerrickPlunch() = default;

void DerrickPlunch::key(bool pressed, bool lock)
{
    // During a tilt a button event is reported and dropped, presses and releases alike, so it
    // cannot undo the automatic lock.
    if (m_derrickTilting) {
        m_pEventReport->report(EV_AUTO_PLUNGE_AT_DERRICK_TILT, zel::eventreport::EventReporting::reportingIdent());
        return;
    }
    // A press without enable becomes false and so drives the solenoid off instead of being
    // ignored.
    const bool value = pressed && m_enabled;
    if (lock) {
        driveLock(value);
    } else {
        driveUnlock(value);
    }
}

void DerrickPlunch::handle(const km::EvDerrickPlunchLockButton& event)
{
    key(event.isPressed(), true);
}

void DerrickPlunch::handle(const km::EvDerrickPlunchUNLockButton& event)
{
    key(event.isPressed(), false);
}

void DerrickPlunch::handle(const km::EvDerrickPlunchEnabledButton& event)
{
    if (event.isPressed()) {
        m_enabled = true;
        return;
    }
    // Letting go of enable ends both movements, even if a lock or unlock button is still held.
    m_enabled = false;
    driveLock(false);
    driveUnlock(false);
}

void DerrickPlunch::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_solenoids.setAuxStarted(true);
}

void DerrickPlunch::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    // kFirst is the lock output, as passed to m_solenoids in the constructor, so lock goes off
    // before unlock.
    m_solenoids.auxStopped(AuxValveSolenoidPair::kFirst);
}

void DerrickPlunch::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pDerrickTiltInput) {
        const bool tilting = m_pDerrickTiltInput->get() != 0;
        // Acts on the change between zero and non-zero only: 0 to 1 locks, 1 to 2 does nothing, 2
        // to 0 ends the locking.
        if (tilting != m_derrickTilting) {
            if (tilting) {
                // Unlock has to go off first, because the solenoid pair ignores a solenoid while
                // the other one is on.
                driveUnlock(false);
            }
            driveLock(tilting);
            m_derrickTilting = tilting;
        }
    }
}

} // namespace kalder::misc
