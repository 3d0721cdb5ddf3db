// MovingMechanicsCommonDataSupplier: what one group of moving mechanics
// (drilling, wrench, pipe loader, stingers) asks alike, from cached values:
// its forced-output item and DBI_EMERGENCY_STOP_ACTIVATED (from their change
// notifications), whether the mode is a drilling mode (EvKMModeDrilling and
// EvKMModeDieselDrilling set it, the other mode events clear it), and the
// motor resources' auxiliary system. Everything starts false.
#ifndef OPERATOR_MOVINGMECHANICSCOMMONDATASUPPLIER_H
#define OPERATOR_MOVINGMECHANICSCOMMONDATASUPPLIER_H

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "MotorControlFSM/IMotorResources.h"
#include "KMEvents/KMModeKind.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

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
    bool isDrillingMode() const override { return m_mode.kind() == km::KMModeKind::kDrilling; }
    bool isAuxiliarySystemRunning() const override { return m_pMotorResources->isAuxilarySystemStarted(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    zel::events::IEventService* m_pEventService;
    rb::motorcontrol::IMotorResources* m_pMotorResources;
    km::KMModeKind m_mode;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    bool m_forced = false;
    bool m_emergencyStop = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<km::KMModeAnnouncements> m_eventEntry;
};

#endif
