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
#include "KMEvents/KMButtonEvents.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

namespace kalder {
namespace misc {

using DerrickTiltSupportEvents =
    boost::mpl::vector<km::EvDerrickTiltSupportDownButton, km::EvDerrickTiltSupportUpButton,
                       rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped>;

class DerrickTiltSupport : public zel::events::EventHandler<DerrickTiltSupportEvents>,
                           public zel::datapoint::IDatapointSubscriber {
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

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void key(zel::datapoint::BoolDatapoint* output, bool& on, bool otherOn, bool pressed);

    IAuxValve* m_pAuxValve;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::BoolDatapoint* m_pUpOutput;
    zel::datapoint::BoolDatapoint* m_pDownOutput;
    zel::datapoint::BoolDatapoint* m_pForcedOutputInput;
    zel::datapoint::BoolDatapoint* m_pEmergencyStopInput;
    zel::events::MultiEventSubscription<DerrickTiltSupportEvents> m_subscription;
    bool m_forcedOutput = false;
    bool m_emergencyStop = false;
    bool m_auxStarted = false;
    bool m_upOn = false;
    bool m_downOn = false;
};

} // namespace misc
} // namespace kalder

#endif
