// The Kalder machine's rig position functions.
//
// PositioningLever: the positioning lever (operator lever of unit 2) and
// the link function its position gives: with the z button pressed, code 6
// or 8 traverse (1), 7 neutral (0); without it, 1, 4, 10 or 13 tilt (2), 6
// or 8 rotation (3), 7 neutral; any other code none (4).
//
// RigPosFunctionsKalder: the lever moves one link at a time at its
// deflection times the link's maximum velocity (traverse y, rotation -y,
// tilt -x); a change of function needs the lever back in neutral first.
// Unless DBI_MOVE_DEACT_MOVE_CONDITIONS is set, the velocities are then
// restricted, each restriction reported once per movement:
//     stinger interlock   no link moves (EV_POSITIONING_INTERLOCK_BASE_STINGER)
//     swing yoke beyond DBI_MAX_DERRICK_ROTATION_ANGLE: only rotating back
//                         in (EV_DERRICK_POSITIONING_STOPPED)
//     tilt below DBI_MIN_TILT_ANGLE_DRILLING with the crosshead below
//                         DBI_MIN_CROSSHEAD_POS_TRANSPORT: no tilting up
//                         (EV_POSITIONING_INTERLOCK_CROSSHEAD)
// and limited in their acceleration. The manual output calibration gets
// cylinder velocities 0.
//
// KalderPosStingerInterlock: positioning is blocked while any of the eight
// stinger outputs is on, and under rock contact when an output went on
// since the last check; under rock contact otherwise the last answer holds.
#ifndef KMPOSITIONING_RIGPOSFUNCTIONSKALDER_H
#define KMPOSITIONING_RIGPOSFUNCTIONSKALDER_H

#include <cstdint>

#include "MainDrillFSM/RBLever.h"
#include "Pos/IRigPosFunctions.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class LinkModelCalcData;
class PosParameterInterface;

class PositioningLever {
public:
    static constexpr std::int32_t kLeverUnit = 2;
    enum Function { kNeutral = 0, kTraverse = 1, kTilt = 2, kRotation = 3, kNone = 4 };

    PositioningLever() : m_lever(kLeverUnit) {}
    virtual ~PositioningLever() = default;

    // Reads and updates the lever; answers whether the read was valid.
    virtual bool update();
    int getFunction() const;
    double getY() const { return m_lever.getY(); }
    double getX() const { return m_lever.getX(); }

private:
    RBLever m_lever;
};

class KalderPosStingerInterlock {
public:
    static constexpr int kOutputs = 8;

    KalderPosStingerInterlock(const std::int32_t (&stingerOutputs)[kOutputs], std::int32_t rockContactItem);

    void subscribe(const ProcessIdent& process);
    // True for the eight outputs; a non-zero value marks the output seen.
    bool handleOrder(const DbParamOrder& order);
    bool isPositioningAllowed();

private:
    std::int32_t m_outputs[kOutputs];
    std::int32_t m_rockContact;
    bool m_lastResult = false;
    std::uint8_t m_seen[kOutputs];
    DataBaseAccess m_db;
};

class RigPosFunctionsKalder : public IRigPosFunctions {
public:
    static constexpr std::int32_t kBaseStingerInterlockEvent = 20630;
    static constexpr std::int32_t kCrossheadInterlockEvent = 20632;
    static constexpr std::int32_t kDerrickPositioningStoppedEvent = 20644;
    static constexpr std::int32_t kEmergencyModeEvent = 20011;

    // Replaces the sensor-dependency event of the parameter record with
    // EV_POS_EMERGENCY_MODE; nothing else is owned.
    RigPosFunctionsKalder(const ZelVector<PosLinkData*>& links, const ZelVector<PosCylinderData*>& cylinders,
                          double cycleTimeMs, IPositionData* positionData, LinkModelCalcData* linkModel,
                          PosParameterInterface* params, std::int32_t lengthSensItem,
                          std::int32_t minCrossheadPosItem, std::int32_t minTiltAngleItem,
                          std::int32_t maxDerrickRotationItem, KalderPosStingerInterlock& interlock,
                          ZelStopWatch::TickSource ticks = nullptr);

    bool handleOrder(const DbParamOrder& order) override;
    void computeCylinderVelocities(ZelVector<double>& out) override;
    bool isParallelRequested(bool& parallel) override;
    void computeParallelReferences(ZelVector<double>& velocities, ZelVector<double>& referencePositions) override;
    void computeLinkVelocities(ZelVector<double>& velocities) override;
    void selectParallelLinks() override;

    void checkRestrictions(ZelVector<double>& velocities);
    int getLeverState() const { return m_leverState; }

private:
    void mapLever(ZelVector<double>& velocities);
    void raiseOnce(bool& reported, std::int32_t eventId);
    double readFloat(const DataBaseIdent& item);

    PositioningLever m_lever;
    int m_leverState = PositioningLever::kNeutral;
    bool m_stingerReported = false;
    bool m_crossheadReported = false;
    bool m_rotationReported = false;
    DataBaseIdent m_lengthSens;
    DataBaseIdent m_minCrossheadPos;
    DataBaseIdent m_minTiltAngle;
    std::int32_t m_maxDerrickRotationItem;
    KalderPosStingerInterlock& m_interlock;
    DataBaseAccess m_db;
};

#endif
