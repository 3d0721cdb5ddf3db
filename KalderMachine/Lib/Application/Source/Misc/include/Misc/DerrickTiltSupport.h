// kalder::misc::DerrickTiltSupport: the up and down solenoids of the
// derrick tilt support, driven by the two operator keys while the
// auxiliary hydraulic system runs; off under the emergency stop, and left
// alone while the positioning service function forces outputs. While an
// output is on the shared auxiliary valve is held as user 26.
//
// Mend: the two directions exclude each other. A key pressed while the
// other direction's output is on is ignored (also its release), and the
// valve user is held while any output is on.
#ifndef MISC_DERRICKTILTSUPPORT_H
#define MISC_DERRICKTILTSUPPORT_H

#include <boost/mpl/vector.hpp>

#include "Gearbox/IAuxValve.h"
#include "Misc/AuxValveSolenoidPair.h"
#include "KMEvents/KMButtonEvents.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::misc {

using DerrickTiltSupportEvents =
    boost::mpl::vector<km::EvDerrickTiltSupportDownButton, km::EvDerrickTiltSupportUpButton,
                       rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped>;

class DerrickTiltSupport : public zel::events::EventHandler<DerrickTiltSupportEvents> {
public:
    static constexpr long kAuxValveUser = 26;

    // Nothing is owned.
    DerrickTiltSupport(IAuxValve* auxValve, zel::events::IEventService* eventService,
                       zel::datapoint::BoolDatapoint* upOutput, zel::datapoint::BoolDatapoint* downOutput,
                       zel::datapoint::BoolDatapoint* forcedOutputInput,
                       zel::datapoint::BoolDatapoint* emergencyStopInput);
    // Unregisters and unsubscribes, so that it may end before the services.
    ~DerrickTiltSupport() override;
    DerrickTiltSupport(const DerrickTiltSupport&) = delete;
    DerrickTiltSupport& operator=(const DerrickTiltSupport&) = delete;

    using EventHandler::handle;
    void handle(const km::EvDerrickTiltSupportDownButton& event) override;
    void handle(const km::EvDerrickTiltSupportUpButton& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

private:
    // The down solenoid first, then the up one.
    AuxValveSolenoidPair m_solenoids;
    IAuxValve* m_pAuxValve;
    zel::events::IEventService* m_pEventService;
    zel::events::EventServiceEntry<DerrickTiltSupportEvents> m_eventEntry;
};

} // namespace kalder::misc

#endif
