/*
 * Gives the three links and their cylinders their fixed limits, velocities and accelerations. Each
 * handler creates its objects for the numbers 0 to 2 in order, adds them and only then subscribes.
 * Orders go on to the base handlers, except for the one item this machine leaves unhandled.
 */
#include "KMPositioning/KalderPosData.h"

#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

constexpr int kKalderEndZoneMs = 2000;
// In radians, like the swing yoke position it bounds: 93 degrees to either side. The tilt limit
// below is 90 degrees.
constexpr double kSwingYokeLimit = 1.6231562043547263;
constexpr double kTiltLimit = 1.5707963267948966;
constexpr double kThreeDegrees = 0.05235987755982989;

} // namespace

PosLinkDataKalder::PosLinkDataKalder(std::int16_t linkNumber, const PosParameterInterface* ids)
    : PosLinkData(linkNumber, ids)
{
    // A placeholder keeps what the base constructor set and gets no settings of a real link.
    if (linkNumber == kPlaceholder) {
        return;
    }
    setPositionCheckSkipped(true);
    switch (linkNumber) {
    case 0:
        setLimits();
        setMaxVelocity(0.01);
        setMaxAcceleration(0.008);
        setLimitTolerance(0.015);
        setMaxOutputChange(0.04);
        setClosedLoop(1);
        setLimitSupervision(1);
        // The end zone velocity is a tenth of the maximum read back here, so setMaxVelocity has to
        // come first: 0.01 gives 0.001, and 0.045 for link 1 gives 0.0045.
        setEndZone(kKalderEndZoneMs, getMaxVelocity() / 10.0);
        printText(" min %1.5f, max %1.5f", getLowerBrakePosition(), getUpperBrakePosition());
        break;
    case 1:
        setLimits();
        setMaxVelocity(0.045);
        setMaxAcceleration(0.015);
        setLimitTolerance(kThreeDegrees);
        setMaxOutputChange(0.18);
        setLimitSupervision(1);
        setEndZone(kKalderEndZoneMs, getMaxVelocity() / 10.0);
        break;
    // Unlike links 0 and 1, the tilt sets neither limit supervision nor an end zone, so the base
    // class settings stand for both.
    case 2:
        setLimits();
        setMaxVelocity(0.01);
        setMaxAcceleration(0.008);
        setLimitTolerance(kThreeDegrees);
        setMaxOutputChange(0.04);
        break;
    default: DebugInfo::reportAssert("PosLinkDataKalder", 100); break;
    }
}

void PosLinkDataKalder::setLimits()
{
    switch (getLinkNumber()) {
    case 0: setPositionLimits(0.6, -0.6); break;
    case 1: setPositionLimits(kSwingYokeLimit, -kSwingYokeLimit); break;
    case 2: setPositionLimits(kTiltLimit, -kTiltLimit); break;
    default: DebugInfo::reportAssertValue("PosLinkDataKalder", 127, getLinkNumber()); break;
    }
}

PosCylinderDataKalder::PosCylinderDataKalder(std::int16_t cylinderNumber, const PosParameterInterface* ids)
    : PosCylinderData(cylinderNumber, ids)
{
    if (cylinderNumber == kPlaceholder) {
        return;
    }
    setTextKind(-16001);
    // The maxima equal those of the links with the same index. Since link velocities are passed to
    // the cylinders unchanged, a change to one side should be matched on the other.
    switch (cylinderNumber) {
    case 0:
    case 2: setMaxVelocity(0.01); break;
    case 1: setMaxVelocity(0.045); break;
    default: DebugInfo::reportAssert("PosCylinderDataKalder", 58); break;
    }
}

bool isKalderUnhandledOrder(const DbParamOrder& order)
{
    return order.getDataBaseIdent().id == kKalderUnhandledItem;
}

CylinderDataHandlerKalder::CylinderDataHandlerKalder(const ProcessIdent& process, const PosParameterInterface* params)
    : ICylinderDataHandler(process, params)
{
    for (std::int16_t i = 0; i < 3; ++i) {
        addCylinder(new PosCylinderDataKalder(i, params));
    }
    subscribeCylinderCurrents(process);
}

bool CylinderDataHandlerKalder::handleOrder(const DbParamOrder& order)
{
    // The item is tested first, so for an unhandled one the base handler is not called and the
    // caller gets false.
    return !isKalderUnhandledOrder(order) && ICylinderDataHandler::handleOrder(order);
}

LinkDataHandlerKalder::LinkDataHandlerKalder(const ProcessIdent& process, const PosParameterInterface* params)
    : ILinkDataHandler(process, params)
{
    for (std::int16_t i = 0; i < 3; ++i) {
        addLink(new PosLinkDataKalder(i, params));
    }
    subscribeLinkParameters(process);
}

bool LinkDataHandlerKalder::handleOrder(const DbParamOrder& order)
{
    return !isKalderUnhandledOrder(order) && ILinkDataHandler::handleOrder(order);
}
