// rb::diagnostics::oilLeakage::OilLeakagePumpMotor: tells the supervisor
// whether the hydraulic pumps run: after each start or stop event of the
// rotation or the auxiliary system it calls setPumpsRunning with
// (rotation running or auxiliary running), changed or not. Both start
// stopped. Registered on the event service it is given; the supervisor is
// borrowed.
#ifndef DIAGNOSTICS_OILLEAKAGE_OILLEAKAGEPUMPMOTOR_H
#define DIAGNOSTICS_OILLEAKAGE_OILLEAKAGEPUMPMOTOR_H

#include <boost/mpl/vector.hpp>

#include "Diagnostics/OilLeakage/IOilLeakageSupervisor.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::diagnostics::oilLeakage {

using OilLeakagePumpEvents =
    boost::mpl::vector<rb::motorcontrol::EvRotationSystemStarted, rb::motorcontrol::EvRotationSystemStopped,
                       rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped>;

class OilLeakagePumpMotor : public zel::events::EventHandler<OilLeakagePumpEvents> {
public:
    OilLeakagePumpMotor(zel::events::IEventService* eventService, IOilLeakageSupervisor* supervisor);
    ~OilLeakagePumpMotor() override = default;
    OilLeakagePumpMotor(const OilLeakagePumpMotor&) = delete;
    OilLeakagePumpMotor& operator=(const OilLeakagePumpMotor&) = delete;

    void handle(const rb::motorcontrol::EvRotationSystemStarted& event) override;
    void handle(const rb::motorcontrol::EvRotationSystemStopped& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

private:
    void tell();

    IOilLeakageSupervisor* m_pSupervisor;
    bool m_rotationRunning;
    bool m_auxiliaryRunning;
    zel::events::EventServiceEntry<OilLeakagePumpEvents> m_eventEntry;
};

} // namespace rb::diagnostics::oilLeakage

#endif
