// rb::drillControl::PositionKalderMachine: where the crosshead stands
// against the stop positions, brake zones, software limits and automatic
// stop limits of the Kalder machine, and whether the derrick is tilted too
// little to drill. The limits are cached from the items' parameter orders
// (0 until an item changes; millimetre items are kept in metres), and
// setting one of the three store triggers stores the current crosshead
// position (mm) as that limit and resets the trigger.
//
// KMTorqueParameters: the torque step of the rotation, 2 % of
// DBI_DRI_ROTA_MAX_TORQUE in every gear.
//
//     position.subscribeItems(process);  // then onDbChange for its orders
//     if (position.isInUpperBrakeZone()) { ... }
#ifndef DRILLCONTROL_POSITIONKALDERMACHINE_H
#define DRILLCONTROL_POSITIONKALDERMACHINE_H

#include <cstdint>

#include "DrillControl/ITorqueParameters.h"
#include "DrillControl/IWrench.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace rb::drillControl {

class IPosition {
public:
    virtual bool isAtAutoStopLimit() = 0;
    virtual bool isInLowerBrakeZone() = 0;
    virtual bool isInUpperBrakeZone() = 0;
    virtual void onDbChange(const DbParamOrder& order) = 0;
    virtual void subscribeItems(const ProcessIdent& process) = 0;
    virtual bool isAtUpperStop() = 0;
    virtual bool isAtLowerStop() = 0;
    virtual bool isAtUpperSwLimit() = 0;
    virtual bool isAtLowerSwLimit() = 0;
    virtual bool isTiltBelowDrillingAngle() = 0;

protected:
    ~IPosition() = default;
};

// The item ids of the position limits, in the constructor's order.
struct PositionItems {
    std::int32_t swLimitDown;
    std::int32_t swLimitUp;
    std::int32_t minCrossheadPosTransport;
    std::int32_t realDerrickTiltAngle;
    std::int32_t minTiltAngleDrilling;
    std::int32_t drillDirectionUpwards;
    std::int32_t upperStopPos;
    std::int32_t lowerStopPos;
    std::int32_t upperBreakDistance;
    std::int32_t lowerBreakDistance;
    std::int32_t autoStopLimitUpwards;
    std::int32_t autoStopLimitDownwards;
    std::int32_t storeAsAutoStopPos;
    std::int32_t storeAsSwLimitDown;
    std::int32_t storeAsSwLimitUp;
};

class PositionKalderMachine final : public IPosition {
public:
    // The two trailing ids (reaming, downreaming) are not read. The three
    // collaborators must not be null (zel::assert::AssertNotNullFailure);
    // none is owned.
    PositionKalderMachine(const PositionItems& items, std::int32_t reamingOnItem, std::int32_t downreamingItem,
                          ICrossheadPos* pCrossheadPos, IDrillDirection* pDrillDirection, IWrench* pWrench);

    bool isAtAutoStopLimit() override;
    bool isInLowerBrakeZone() override;
    bool isInUpperBrakeZone() override;
    void onDbChange(const DbParamOrder& order) override;
    void subscribeItems(const ProcessIdent& process) override;
    bool isAtUpperStop() override;
    bool isAtLowerStop() override;
    bool isAtUpperSwLimit() override;
    bool isAtLowerSwLimit() override;
    bool isTiltBelowDrillingAngle() override;

private:
    double positionM() const { return m_pCrossheadPos->getPosition() / 1000.0; }
    // Stores the crosshead position in the item when it is ok, and resets
    // the trigger in any case.
    void storePosition(std::int32_t target, std::int32_t trigger);

    PositionItems m_items;
    ICrossheadPos* m_pCrossheadPos;
    IDrillDirection* m_pDrillDirection;
    IWrench* m_pWrench;
    DataBaseAccess m_db;
    double m_upperStop = 0.0;
    double m_lowerStop = 0.0;
    double m_lowerSwLimit = 0.0;
    double m_upperSwLimit = 0.0;
    double m_minTransportPos = 0.0;
    double m_derrickTiltAngle = 0.0;
    double m_minDrillingTiltAngle = 0.0;
    bool m_drillingUpwards = false;
    double m_upperBrakeDistance = 0.0;
    double m_lowerBrakeDistance = 0.0;
    double m_autoStopLimitUpwards = 0.0;
    double m_autoStopLimitDownwards = 0.0;
};

class KMTorqueParameters final : public ITorqueParameters {
public:
    // DBI_DRI_ROTA_MAX_TORQUE's datapoint, not owned.
    explicit KMTorqueParameters(zel::datapoint::FloatDatapoint& maxTorque) : m_maxTorque(maxTorque) {}
    double getTorqueStep(long) override { return m_maxTorque.get() * 0.02; }

private:
    zel::datapoint::FloatDatapoint& m_maxTorque;
};

} // namespace rb::drillControl

#endif
