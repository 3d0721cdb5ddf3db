// KalderPositioningImpl: builds and owns the Kalder machine's positioning
// components, in this order: the link and cylinder handlers, the geometry,
// the cylinder output, the position data and the rig position functions.
// Orders of item -32377 are left to others (isKalderUnhandledOrder).
#ifndef KMPOSITIONING_KALDERPOSITIONINGIMPL_H
#define KMPOSITIONING_KALDERPOSITIONINGIMPL_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "Pos/IRigSpecificMoveImplementations.h"

class IAuxValve;
class KalderPosStingerInterlock;
class LinkModelCalcData;
class PositionDataKalder;
class RigPosFunctionsKalder;

// The items the move process hands over.
struct KalderPositioningItems {
    std::int32_t lengthSens;
    std::int32_t thrustMotorRunning;
    std::int32_t minCrossheadPos;
    std::int32_t minTiltAngle;
    std::int32_t dieselOn;
    std::int32_t highVoltage;
    std::int32_t maxDerrickRotation;
};

class KalderPositioningImpl : public IRigSpecificMoveImplementations {
public:
    // The move process's items.
    static KalderPositioningItems moveProcessItems();

    // Nothing but the components is owned. A null tick source is the
    // system's tick count.
    KalderPositioningImpl(ZelProcessBase* process, std::int32_t cycleTimeMs, IAuxValve* auxValve,
                          LinkModelCalcData* linkModel, const KalderPositioningItems& items,
                          KalderPosStingerInterlock& interlock, ZelStopWatch::TickSource ticks = nullptr);
    ~KalderPositioningImpl() override;

    bool handleOrder(const DbParamOrder& order) override;

    PositionDataKalder& getKalderPositionData() const;
    RigPosFunctionsKalder& getKalderRigPosFunctions() const;
};

#endif
