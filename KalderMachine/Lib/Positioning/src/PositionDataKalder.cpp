/*
 * Turns the sensor items of the rig into the three link positions (traverse, swing yoke angle and
 * derrick tilt) and the two rig inclinations. readPositions() goes through the sensors in a fixed
 * order and hands one validity flag along, so a fault marks the later sensors as well and ends in
 * the position status. The tilt is corrected for the lean of the rig, stored unfiltered in the
 * database, and filtered last.
 */
#include "KMPositioning/PositionDataKalder.h"

#include <cmath>

#include "KMInterface/KMItemIds.h"
#include "KMPositioning/KalderPositioningImpl.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/Zel3DVector.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

const char* allOk(bool valid)
{
    return valid ? "True" : "False";
}

} // namespace

PositionDataKalder::PositionDataKalder(const ZelVector<PosLinkData*>& links, long cylinderCount,
                                       std::int32_t cycleTimeMs, IGeometryTransformations* geometry,
                                       KalderPositioningImpl& owner, ZelStopWatch::TickSource ticks)
    : IPositionData(links, cylinderCount, cycleTimeMs, geometry, &owner, ticks),
      m_tiltFilter(owner.getProcessIdent(), DataBaseIdent::own(DBI_POS_DERRICK_TILT_ANGLE_FILTER_K))
{
}

bool PositionDataKalder::handleOrder(const DbParamOrder& order)
{
    return m_tiltFilter.onParameterOrder(order);
}

// Once the chain is invalid it stays so: the item is not even read then.
bool PositionDataKalder::readValid(std::int32_t item, bool previous)
{
    if (!previous) {
        return false;
    }
    bool ok = false;
    return database().getBool(DataBaseIdent::own(item), ok);
}

void PositionDataKalder::logChange(bool& logged, bool valid, const ZelString& text)
{
    // Logs only when the flag flips; otherwise each reading would add a line.
    if (valid != logged) {
        logged = valid;
        writeDeveloperLogKind1(text, 0);
    }
}

// valid goes in as the state of the chain so far and comes back with this sensor added. The angle
// is returned even when it is invalid.
double PositionDataKalder::readAngle(std::int32_t item, std::int32_t okItem, const char* name, bool& logged,
                                     bool& valid)
{
    bool ok = false;
    const double degrees = database().getFloat(DataBaseIdent::own(item), ok);
    const double radians = degrees * kDegreesToRadians;
    valid = readValid(okItem, valid);
    ZelString text;
    text.format("%s rad: %f, Deg: %f, allOK: %s ", name, radians, degrees, allOk(valid));
    logChange(logged, valid, text);
    return radians;
}

void PositionDataKalder::readPositions()
{
    DataBaseAccess& db = database();
    ZelVector<double>& raw = rawPositions();
    bool ok = false;
    ZelString text;

    bool valid = true;
    raw[1] = readAngle(DBI_INP_V_SWING_YOKE_ANGLE, DBI_INP_OK_SWING_YOKE_ANGLE, "Swing Yoke Angle", m_swingYokeLogged,
                       valid);

    raw[0] = db.getFloat(DataBaseIdent::own(DBI_INP_V_TRAVERSE_POS), ok);
    valid = readValid(DBI_INP_OK_TRAVERSE_POS, valid);
    text.format("Slide lengthSens: %f, allOK: %s ", raw[0], allOk(valid));
    logChange(m_slideLogged, valid, text);

    m_inclinationX =
        readAngle(DBI_INP_V_INCLINATION_X, DBI_INP_OK_INCLINATION_X, "Rig Angle", m_rigAngleXLogged, valid);
    m_inclinationY =
        readAngle(DBI_INP_V_INCLINATION_Y, DBI_INP_OK_INCLINATION_Y, "Rig AngleY", m_rigAngleYLogged, valid);

    const double derrick = db.getFloat(DataBaseIdent::own(DBI_INP_V_DERRICK_INCLINATION_X), ok);
    valid = readValid(DBI_INP_OK_DERRICK_INCLINATION_X, valid);
    text.format("Derrick Angle rad: %f, allOK: %s ", derrick, allOk(valid));
    logChange(m_derrickLogged, valid, text);

    // Leans the upright axis with the rig, then turns it into the swing yoke's frame; atan2 gives
    // its lean in the derrick's tilt plane. With the yoke at 0 and X at 2 degrees the lean is
    // 0.0349, so a derrick angle of 0.1 gives 0.0651. With the yoke at 90 degrees the same lean
    // falls crosswise and 0.1 stays.
    Zel3DVector v(0.0, 0.0, 1.0);
    v.rotateY(m_inclinationX);
    v.rotateX(m_inclinationY);
    v.rotateZ(-raw[1]);
    raw[2] = derrick - std::atan2(v.getX(), v.getZ());
    db.setFloat(DataBaseIdent::own(DBI_REAL_DERRICK_TILT_ANGLE), raw[2]);

    setPositionStatus(valid ? kValid : kSensorsNotValid);
    // Has to follow the database write above, which takes the unfiltered tilt.
    raw[2] = m_tiltFilter.update(raw[2]);
}
