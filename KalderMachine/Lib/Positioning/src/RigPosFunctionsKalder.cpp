/*
 * Turns the lever into link velocities and holds them back where the rig's state forbids the
 * movement. mapLever() picks one link from the lever's function, checkRestrictions() zeroes what
 * the stinger interlock, the derrick rotation or the crosshead forbid, and the acceleration limit
 * comes last. The interlock combines the current output values with a memory of outputs switched
 * on between two checks, which is fed through its handleOrder(). isParallelRequested() refreshes
 * the lever, so it has to run before the velocities are computed.
 */
#include "KMPositioning/RigPosFunctionsKalder.h"

#include "Base/eventreport/EventReporting.h"
#include "Pos/IPositionData.h"
#include "Pos/PosLinkData.h"
#include "Pos/PosParameterInterface.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"

bool PositioningLever::update()
{
    const bool result = m_lever.update();
    m_lever.update();
    return result;
}

// Position 7 is neutral with or without Z. Positions 6 and 8 mean traverse while Z is active and
// rotation otherwise. Positions not listed give kNone, which moves nothing.
int PositioningLever::getFunction() const
{
    const int code = m_lever.getPosition();
    if (m_lever.getZDirection() != 0) {
        if (code == 6 || code == 8) {
            return kTraverse;
        }
        return code == 7 ? kNeutral : kNone;
    }
    if (code == 1 || code == 4 || code == 10 || code == 13) {
        return kTilt;
    }
    if (code == 6 || code == 8) {
        return kRotation;
    }
    return code == 7 ? kNeutral : kNone;
}

KalderPosStingerInterlock::KalderPosStingerInterlock(const std::int32_t (&stingerOutputs)[kOutputs],
                                                     std::int32_t rockContactItem)
    : m_rockContact(rockContactItem)
{
    for (int i = 0; i < kOutputs; ++i) {
        m_outputs[i] = stingerOutputs[i];
        // Starting as seen makes the first check decide by itself: with rock contact it forbids,
        // without contact or output it allows. m_lastResult is therefore set before it is ever
        // reused.
        m_seen[i] = 1;
    }
}

void KalderPosStingerInterlock::subscribe(const ProcessIdent& process)
{
    for (std::int32_t output : m_outputs) {
        m_db.subscribe(DataBaseIdent::own(output), process, false, true);
    }
}

bool KalderPosStingerInterlock::handleOrder(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    for (int i = 0; i < kOutputs; ++i) {
        if (id == m_outputs[i]) {
            // Only remembers a switch-on. A zero leaves the mark alone, because
            // isPositioningAllowed() clears it, so an output that goes on and off between two
            // checks is still noticed.
            if (order.getLong() != 0) {
                m_seen[i] = 1;
            }
            return true;
        }
    }
    return false;
}

bool KalderPosStingerInterlock::isPositioningAllowed()
{
    bool ok = false;
    bool anyOutput = false;
    bool anySeen = false;
    for (int i = 0; i < kOutputs; ++i) {
        anyOutput = anyOutput || m_db.getLong(DataBaseIdent::own(m_outputs[i]), ok) != 0;
        anySeen = anySeen || m_seen[i] != 0;
    }
    const bool rockContact = m_db.getBool(DataBaseIdent::own(m_rockContact), ok);
    // Returns before the marks are cleared, so the output's run is still known at the first check
    // after it goes off.
    if (anyOutput) {
        m_lastResult = false;
        return m_lastResult;
    }
    // With rock contact and no mark the last answer stands. Example: an output ran and is off
    // again with contact present; this check gives false and clears the marks, and later ones keep
    // false until contact is lost. Contact that comes without an output run leaves true in place.
    if (!rockContact) {
        m_lastResult = true;
    } else if (anySeen) {
        m_lastResult = false;
    }
    for (std::uint8_t& seen : m_seen) {
        seen = 0;
    }
    return m_lastResult;
}

RigPosFunctionsKalder::RigPosFunctionsKalder(const ZelVector<PosLinkData*>& links,
                                             const ZelVector<PosCylinderData*>& cylinders, double cycleTimeMs,
                                             IPositionData* positionData, LinkModelCalcData*,
                                             PosParameterInterface* params, std::int32_t lengthSensItem,
                                             std::int32_t minCrossheadPosItem, std::int32_t minTiltAngleItem,
                                             std::int32_t maxDerrickRotationItem,
                                             KalderPosStingerInterlock& interlock, ZelStopWatch::TickSource ticks)
    : IRigPosFunctions(links, cylinders, cycleTimeMs, positionData, params, ticks),
      m_lengthSens(DataBaseIdent::own(lengthSensItem)),
      m_minCrossheadPos(DataBaseIdent::own(minCrossheadPosItem)),
      m_minTiltAngle(DataBaseIdent::own(minTiltAngleItem)),
      m_maxDerrickRotationItem(maxDerrickRotationItem),
      m_interlock(interlock)
{
    if (params != nullptr) {
        params->events.sensorDependencyDeactivated = kEmergencyModeEvent;
    }
}

bool RigPosFunctionsKalder::handleOrder(const DbParamOrder& order)
{
    if (order.getDataBaseIdent().id == -32377) {
        DebugInfo::reportAssert("RigPosFunctionsKalder", 271);
        return false;
    }
    return IRigPosFunctions::handleOrder(order);
}

void RigPosFunctionsKalder::computeCylinderVelocities(ZelVector<double>& out)
{
    // The Kalder machine drives no cylinder directly from the levers.
    out.fill(0.0);
}

bool RigPosFunctionsKalder::isParallelRequested(bool& parallel)
{
    const bool result = m_lever.update();
    parallel = false;
    return result;
}

void RigPosFunctionsKalder::selectParallelLinks()
{
    ZelVector<bool>& flags = parallelFlags();
    flags.fill(false);
    flags[0] = true;
}

// A change of function that doesn't pass neutral gives zero velocities and kNone, and only neutral
// leads out of kNone. Adding Z during a rotation therefore stops the movement until the lever is
// centred, instead of starting the traverse.
void RigPosFunctionsKalder::mapLever(ZelVector<double>& v)
{
    const int function = m_lever.getFunction();
    const auto vmax = [this](long i) { return links()[i]->getMaxVelocity(); };
    // The lever moves one link at a time: the one of its function, from
    // neutral or while that function goes on.
    const auto takes = [&](int candidate) {
        return function == candidate && (m_leverState == PositioningLever::kNeutral || m_leverState == candidate);
    };
    const auto moveOnly = [&](long link, double velocity) {
        v[0] = v[1] = v[2] = 0.0;
        v[link] = velocity;
        m_leverState = function;
    };
    if (takes(PositioningLever::kTraverse)) {
        moveOnly(0, m_lever.getY() * vmax(0));
    } else if (takes(PositioningLever::kRotation)) {
        moveOnly(1, -m_lever.getY() * vmax(1));
    } else if (takes(PositioningLever::kTilt)) {
        moveOnly(2, -m_lever.getX() * vmax(2));
    } else {
        v[0] = v[1] = v[2] = 0.0;
        m_leverState = function == PositioningLever::kNeutral ? PositioningLever::kNeutral : PositioningLever::kNone;
    }
}

void RigPosFunctionsKalder::computeLinkVelocities(ZelVector<double>& velocities)
{
    mapLever(velocities);
    checkRestrictions(velocities);
    limitAcceleration(velocities);
}

void RigPosFunctionsKalder::computeParallelReferences(ZelVector<double>& velocities,
                                                      ZelVector<double>& referencePositions)
{
    mapLever(velocities);
    positionData()->getPositions(referencePositions);
    checkRestrictions(velocities);
    limitAcceleration(velocities);
    // The offset uses the velocity after restrictions and acceleration limit: 0.05 lowers the
    // traverse reference by 0.035.
    if (getParallelLinks()[0]) {
        referencePositions[0] -= velocities[0] * 0.7;
    }
}

void RigPosFunctionsKalder::raiseOnce(bool& reported, std::int32_t eventId)
{
    if (!reported) {
        zel::eventreport::reportEventState(eventId, true);
        reported = true;
    }
}

double RigPosFunctionsKalder::readFloat(const DataBaseIdent& item)
{
    bool ok = false;
    return m_db.getFloat(item, ok);
}

// Works in place. A request without movement clears the report flags, so an event that persists is
// reported once per movement. With the move conditions deactivated the velocities pass unchanged
// and the interlock is not asked.
void RigPosFunctionsKalder::checkRestrictions(ZelVector<double>& v)
{
    if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) {
        m_stingerReported = m_crossheadReported = m_rotationReported = false;
        return;
    }
    if (isMoveConditionsDeactivated()) {
        return;
    }
    if (m_interlock.isPositioningAllowed()) {
        m_stingerReported = false;
    } else {
        // Zeroing here also keeps the checks below silent, as they act only on links that still
        // move.
        v[0] = v[2] = v[1] = 0.0;
        raiseOnce(m_stingerReported, kBaseStingerInterlockEvent);
    }
    const double r = positionData()->getPosition(1);
    const double m = readFloat(DataBaseIdent::own(m_maxDerrickRotationItem));
    // Beyond the limit only rotating back is left. With a limit of 1.0 and an angle of 1.22, a
    // velocity of 0.02 becomes 0 and -0.02 stays. An angle of exactly 1.0 still counts as inside.
    if (r < -m || r > m) {
        bool changed = false;
        if (v[2] != 0.0) {
            v[2] = 0.0;
            changed = true;
        }
        if (v[0] != 0.0) {
            v[0] = 0.0;
            changed = true;
        }
        if ((r < -m && v[1] < 0.0) || (r > m && v[1] > 0.0)) {
            v[1] = 0.0;
            changed = true;
        }
        if (changed) {
            raiseOnce(m_rotationReported, kDerrickPositioningStoppedEvent);
        }
    }
    // Both readings have to be below their minimum, and only positive tilt is stopped, so the
    // derrick can still tilt the other way.
    if (readFloat(m_minTiltAngle) > positionData()->getPosition(2) &&
        readFloat(m_minCrossheadPos) > readFloat(m_lengthSens) && v[2] > 0.0) {
        v[2] = 0.0;
        raiseOnce(m_crossheadReported, kCrossheadInterlockEvent);
    }
}
