// kalder::misc::DerrickPlunch: the lock and unlock solenoids of the derrick
// plunge, driven by the lock and unlock keys while the enable key is held.
// While the derrick tilts (DBI_OUT_R_DERRICK_TILT not 0) the plunge is
// locked by itself and the two keys are refused with
// EV_AUTO_PLUNGE_AT_DERRICK_TILT. Outputs switch on only while the
// auxiliary system runs, never under the emergency stop, and are left
// alone while the positioning service function forces outputs. While it
// switches an output on it holds the auxiliary valve as user 25.
//
// Mend: lock and unlock exclude each other. A key pressed while the other
// output is on is ignored (also its release), the tilt's automatic lock
// first switches the unlock output off, and the valve user is released
// only when no output is left on.
#ifndef MISC_DERRICKPLUNCH_H
#define MISC_DERRICKPLUNCH_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IAuxValve.h"
#include "Misc/AuxValveSolenoidPair.h"
#include "KMEvents/KMButtonEvents.h"
#include "QuorSystem/IEventReport.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::misc {

using DerrickPlunchEvents =
    boost::mpl::vector<km::EvDerrickPlunchLockButton, km::EvDerrickPlunchUNLockButton,
                       km::EvDerrickPlunchEnabledButton, rb::motorcontrol::EvAuxilarySystemStarted,
                       rb::motorcontrol::EvAuxilarySystemStopped>;

class DerrickPlunch : public zel::events::EventHandler<DerrickPlunchEvents>,
                      public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr long kAuxValveUser = 25;
    static constexpr std::int32_t EV_AUTO_PLUNGE_AT_DERRICK_TILT = 20653;

    // Nothing is owned; a null valve, report or event service throws
    // AssertNotNullFailure with the member's name.
    DerrickPlunch(IAuxValve* auxValve, zel::events::IEventService* eventService, rb::IEventReport* eventReport,
                  zel::datapoint::BoolDatapoint* lockOutput, zel::datapoint::BoolDatapoint* unlockOutput,
                  zel::datapoint::LongDatapoint* derrickTiltInput, zel::datapoint::BoolDatapoint* forcedOutputInput,
                  zel::datapoint::BoolDatapoint* emergencyStopInput);
    // Unregisters and unsubscribes, so that it may end before the services.
    ~DerrickPlunch() override;
    DerrickPlunch(const DerrickPlunch&) = delete;
    DerrickPlunch& operator=(const DerrickPlunch&) = delete;

    using EventHandler::handle;
    void handle(const km::EvDerrickPlunchLockButton& event) override;
    void handle(const km::EvDerrickPlunchUNLockButton& event) override;
    void handle(const km::EvDerrickPlunchEnabledButton& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void driveLock(bool value) { m_solenoids.drive(AuxValveSolenoidPair::kFirst, value); }
    void driveUnlock(bool value) { m_solenoids.drive(AuxValveSolenoidPair::kSecond, value); }
    void key(bool pressed, bool lock);

    // The lock solenoid first, then the unlock one.
    AuxValveSolenoidPair m_solenoids;
    IAuxValve* m_pAuxValve;
    zel::events::IEventService* m_pEventService;
    rb::IEventReport* m_pEventReport;
    zel::datapoint::LongDatapoint* m_pDerrickTiltInput;
    bool m_derrickTilting = false;
    bool m_enabled = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<DerrickPlunchEvents> m_eventEntry;
};

} // namespace kalder::misc

#endif
