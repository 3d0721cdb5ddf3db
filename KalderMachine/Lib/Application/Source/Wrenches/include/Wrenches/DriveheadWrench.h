// The drivehead wrench: one actuator driven by a signed current
// (DBI_OUT_R_DRIVEHEAD_WRENCH_ENGAGE_RETRACT, negative engages, positive
// retracts) and measured by its position (larger is further engaged). Each
// command first writes DBI_DRIVEHEAD_WRENCH_GUI_STATUS when it changed (1
// retracted, 2 engaged, 0 between).
//
// kalder::wrenches::DriveheadWrenchWithoutSeal: engages up to the engaged
// position and retracts down to the fully-retracted position, at the normal
// current; with DBI_DRIVHEAD_WRENCH_MANUAL_CONTROL_SENSORS_IGNORED it moves
// without limits and counts as engaged and retracted alike.
//
// kalder::wrenches::DriveheadWrenchWithSeal: in the sealed sector of the
// crosshead travel (drilling upwards, locked drilling or a jam, the crosshead
// within the sector's limits) the wrench rests at the retracted-sealed
// position: a retraction stops at the band around it, approached at the
// sealed current, and a wrench below the band is moved back out to it.
#ifndef WRENCHES_DRIVEHEADWRENCH_H
#define WRENCHES_DRIVEHEADWRENCH_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "MainDrillFSM/DrillFsmEvents.h"
#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "Wrenches/WrenchInterfaces.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::wrenches {

// The items of the drivehead wrench; the seal's are left null without it.
struct DriveheadWrenchPoints {
    zel::datapoint::LongDatapoint* current = nullptr;
    zel::datapoint::LongDatapoint* normalCurrent = nullptr;
    zel::datapoint::FloatDatapoint* position = nullptr;
    zel::datapoint::FloatDatapoint* fullyRetractedPos = nullptr;
    zel::datapoint::FloatDatapoint* engagedPos = nullptr;
    zel::datapoint::BoolDatapoint* sensorsIgnored = nullptr;
    zel::datapoint::LongDatapoint* guiStatus = nullptr;
    zel::datapoint::LongDatapoint* sealedCurrent = nullptr;
    zel::datapoint::FloatDatapoint* retractedSealedPos = nullptr;
    zel::datapoint::FloatDatapoint* tolerancePos = nullptr;
    zel::datapoint::BoolDatapoint* drillDirectionUpwards = nullptr;
    zel::datapoint::BoolDatapoint* lockedDrillingOn = nullptr;
    zel::datapoint::LongDatapoint* sectorMin = nullptr;
    zel::datapoint::LongDatapoint* sectorMax = nullptr;
};

// What both wrenches share: the points of the normal drive, the GUI
// status, and a command's first checks: nothing of its own under the forced
// output, a stop while the machine may not move, and with the sensors
// ignored the normal current by the request alone. The rest of a command
// goes by the sensors, as each wrench has it.
class DriveheadWrench : public IDriveheadWrench, public zel::datapoint::IDatapointSubscriber {
public:
    ~DriveheadWrench() override;
    DriveheadWrench(const DriveheadWrench&) = delete;
    DriveheadWrench& operator=(const DriveheadWrench&) = delete;

    bool command(int request) final;
    bool isEngaged() override { return m_sensorsIgnored || m_position >= m_engagedPos; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) final;

protected:
    DriveheadWrench(const DriveheadWrenchPoints& points, IMovingMechanicsCommonDataSupplier* commonData)
        : m_points(points), m_pCommonData(commonData)
    {
    }
    // Writes 0 to the current and the status.
    void clearOutputs();
    // Follows the shared points until the end, each copied into its field.
    void followSharedPoints();
    bool drive(std::int32_t current);

    DriveheadWrenchPoints m_points;
    double m_position = 0.0;
    double m_fullyRetractedPos = 0.0;
    double m_engagedPos = 0.0;
    bool m_sensorsIgnored = false;
    std::int32_t m_normalCurrent = 0;
    // The wrench's own points are followed here too, after the shared ones.
    zel::datapoint::FollowedDatapoints m_watch{this};

private:
    // Whether the status shows the wrench retracted.
    virtual bool showsRetracted() = 0;
    virtual bool commandBySensors(int request) = 0;

    std::int32_t m_guiStatus = 0;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
};

class DriveheadWrenchWithoutSeal : public DriveheadWrench {
public:
    // Writes 0 to the current and the status, then subscribes. A null
    // supplier throws AssertNotNullFailure
    // ("DriveheadWrenchWithoutSeal::m_pCommonData").
    DriveheadWrenchWithoutSeal(const DriveheadWrenchPoints& points, IMovingMechanicsCommonDataSupplier* commonData);

    bool isRetracted() override { return m_sensorsIgnored || m_position <= m_fullyRetractedPos; }

private:
    bool showsRetracted() override { return isRetracted(); }
    bool commandBySensors(int request) override;
};

using DriveheadWrenchSealEvents = boost::mpl::vector<rb::drillfsm::EvJamConditionChanged, rb::drillfsm::EvJamShutDownEnter>;

class DriveheadWrenchWithSeal : public DriveheadWrench,
                                public zel::events::EventHandler<DriveheadWrenchSealEvents> {
public:
    // Writes 0 to the current and the status, registers for the jam events,
    // then subscribes. Null collaborators throw AssertNotNullFailure
    // ("DriveheadWrenchWithSeal::pEventService", "...::m_pCommonData",
    // "...::m_pCrossheadPos").
    DriveheadWrenchWithSeal(const DriveheadWrenchPoints& points, zel::events::IEventService* eventService,
                            IMovingMechanicsCommonDataSupplier* commonData, const ICrossheadPos* crossheadPos);
    ~DriveheadWrenchWithSeal() override;

    bool isRetracted() override { return m_sensorsIgnored || isAtOrInsideSealed(); }

    using EventHandler::handle;
    void handle(const rb::drillfsm::EvJamConditionChanged& event) override { m_jam = event.isJam(); }
    void handle(const rb::drillfsm::EvJamShutDownEnter&) override { m_jam = false; }

private:
    bool showsRetracted() override { return isAtOrInsideSealed(); }
    bool commandBySensors(int request) override;
    bool isInSealedSector() const;
    bool isNearSealed() const;
    bool isAtOrInsideSealed() const;

    double m_retractedSealedPos = 0.0;
    double m_tolerancePos = 0.0;
    bool m_drillDirectionUpwards = false;
    bool m_lockedDrillingOn = false;
    std::int32_t m_sectorMin = 0;
    std::int32_t m_sectorMax = 0;
    std::int32_t m_sealedCurrent = 0;
    bool m_jam = false;
    zel::events::IEventService* pEventService;
    const ICrossheadPos* m_pCrossheadPos;
    zel::events::EventServiceEntry<DriveheadWrenchSealEvents> m_eventEntry;
};

} // namespace kalder::wrenches

#endif
