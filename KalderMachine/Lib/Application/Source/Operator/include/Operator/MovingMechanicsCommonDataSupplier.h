// MovingMechanicsCommonDataSupplier: what one group of moving mechanics
// (drilling, wrench, pipe loader, stingers) asks alike, from cached values:
// its forced-output item and DBI_EMERGENCY_STOP_ACTIVATED (from their change
// notifications), whether the mode is a drilling mode (EvKMModeDrilling and
// EvKMModeDieselDrilling set it, the other mode events clear it), and the
// motor resources' auxiliary system. Everything starts false.
#ifndef OPERATOR_MOVINGMECHANICSCOMMONDATASUPPLIER_H
#define OPERATOR_MOVINGMECHANICSCOMMONDATASUPPLIER_H

#include <boost/mpl/vector.hpp>

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "MotorControlFSM/IMotorResources.h"
#include "KMEvents/KMModeEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

using MovingMechanicsModeEvents =
    boost::mpl::vector<km::EvKMModeSetup, km::EvKMModeDrilling, km::EvKMModeIdle, km::EvKMModeDieselSetup,
                       km::EvKMModeDieselDrilling, km::EvKMModeDieselIdle>;

class MovingMechanicsCommonDataSupplier : public IMovingMechanicsCommonDataSupplier,
                                          public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned. A null event service or motor resources throws
    // AssertNotNullFailure.
    MovingMechanicsCommonDataSupplier(zel::events::IEventService* eventService,
                                      rb::motorcontrol::IMotorResources* motorResources,
                                      zel::datapoint::BoolDatapoint* forcedOutput,
                                      zel::datapoint::BoolDatapoint* emergencyStop);
    ~MovingMechanicsCommonDataSupplier() override;
    MovingMechanicsCommonDataSupplier(const MovingMechanicsCommonDataSupplier&) = delete;
    MovingMechanicsCommonDataSupplier& operator=(const MovingMechanicsCommonDataSupplier&) = delete;

    bool isEmergencyStopActivated() const override { return m_emergencyStop; }
    bool isForcedOutput() const override { return m_forced; }
    bool isDrillingMode() const override { return m_drillingMode; }
    bool isAuxiliarySystemRunning() const override { return m_pMotorResources->isAuxilarySystemStarted(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    class ModeHandler : public zel::events::EventHandler<MovingMechanicsModeEvents> {
    public:
        explicit ModeHandler(MovingMechanicsCommonDataSupplier* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const km::EvKMModeSetup&) override { m_pOwner->m_drillingMode = false; }
        void handle(const km::EvKMModeDrilling&) override { m_pOwner->m_drillingMode = true; }
        void handle(const km::EvKMModeIdle&) override { m_pOwner->m_drillingMode = false; }
        void handle(const km::EvKMModeDieselSetup&) override { m_pOwner->m_drillingMode = false; }
        void handle(const km::EvKMModeDieselDrilling&) override { m_pOwner->m_drillingMode = true; }
        void handle(const km::EvKMModeDieselIdle&) override { m_pOwner->m_drillingMode = false; }

    private:
        MovingMechanicsCommonDataSupplier* m_pOwner;
    };

    zel::events::IEventService* m_pEventService;
    rb::motorcontrol::IMotorResources* m_pMotorResources;
    ModeHandler m_handler;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    bool m_forced = false;
    bool m_emergencyStop = false;
    bool m_drillingMode = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<MovingMechanicsModeEvents> m_eventEntry;
};

#endif
