// The Kalder machine's three links and cylinders and their owners:
//
//     link / cylinder  axis                         unit    output item
//     0                derrick traverse (slide)     length  DBI_OUT_R_DERRICK_TRAVERSE
//     1                derrick rotation (swing yoke) radian DBI_OUT_R_DERRICK_ROTATION
//     2                derrick tilt                 radian  DBI_OUT_R_DERRICK_TILT
//
// Every Kalder link skips the position check of the position data. Links 0
// and 1 are supervised in their working area and brake in an end zone of
// 2000 ms at a tenth of their maximum velocity; link 0 is the one regulated
// in closed loop. The number -16001 is a placeholder without constants;
// any other unknown number is a failed check.
#ifndef KMPOSITIONING_KALDERPOSDATA_H
#define KMPOSITIONING_KALDERPOSDATA_H

#include <cstdint>

#include "Pos/PosCylinderData.h"
#include "Pos/PosDataHandlers.h"
#include "Pos/PosLinkData.h"

class PosLinkDataKalder : public PosLinkData {
public:
    PosLinkDataKalder(std::int16_t linkNumber, const PosParameterInterface* ids);

    void setLimits() override;
    void resetMinVelocity() override {}
    void resetSpareFactor() override {}
    void resetPositionWindow() override {}
};

class PosCylinderDataKalder : public PosCylinderData {
public:
    PosCylinderDataKalder(std::int16_t cylinderNumber, const PosParameterInterface* ids);
};

// The item id that the Kalder handlers leave to others, and whether an
// order is one of that item: such an order is answered false, unhandled.
constexpr std::int32_t kKalderUnhandledItem = -32377;
bool isKalderUnhandledOrder(const DbParamOrder& order);

class CylinderDataHandlerKalder : public ICylinderDataHandler {
public:
    CylinderDataHandlerKalder(const ProcessIdent& process, const PosParameterInterface* params);
    bool handleOrder(const DbParamOrder& order) override;
};

class LinkDataHandlerKalder : public ILinkDataHandler {
public:
    LinkDataHandlerKalder(const ProcessIdent& process, const PosParameterInterface* params);
    bool handleOrder(const DbParamOrder& order) override;
};

#endif
