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
    if (valid != logged) {
        logged = valid;
        writeDeveloperLogKind1(text, 0);
    }
}

void PositionDataKalder::readPositions()
{
    DataBaseAccess& db = database();
    ZelVector<double>& raw = rawPositions();
    bool ok = false;
    ZelString text;

    const double swingDegrees = db.getFloat(DataBaseIdent::own(DBI_INP_V_SWING_YOKE_ANGLE), ok);
    raw[1] = swingDegrees * kDegreesToRadians;
    bool valid = db.getBool(DataBaseIdent::own(DBI_INP_OK_SWING_YOKE_ANGLE), ok);
    text.format("Swing Yoke Angle rad: %f, Deg: %f, allOK: %s ", raw[1], swingDegrees, allOk(valid));
    logChange(m_swingYokeLogged, valid, text);

    raw[0] = db.getFloat(DataBaseIdent::own(DBI_INP_V_TRAVERSE_POS), ok);
    valid = readValid(DBI_INP_OK_TRAVERSE_POS, valid);
    text.format("Slide lengthSens: %f, allOK: %s ", raw[0], allOk(valid));
    logChange(m_slideLogged, valid, text);

    const double angleXDegrees = db.getFloat(DataBaseIdent::own(DBI_INP_V_INCLINATION_X), ok);
    m_inclinationX = angleXDegrees * kDegreesToRadians;
    valid = readValid(DBI_INP_OK_INCLINATION_X, valid);
    text.format("Rig Angle rad: %f, Deg: %f, allOK: %s ", m_inclinationX, angleXDegrees, allOk(valid));
    logChange(m_rigAngleXLogged, valid, text);

    const double angleYDegrees = db.getFloat(DataBaseIdent::own(DBI_INP_V_INCLINATION_Y), ok);
    m_inclinationY = angleYDegrees * kDegreesToRadians;
    valid = readValid(DBI_INP_OK_INCLINATION_Y, valid);
    text.format("Rig AngleY rad: %f, Deg: %f, allOK: %s ", m_inclinationY, angleYDegrees, allOk(valid));
    logChange(m_rigAngleYLogged, valid, text);

    const double derrick = db.getFloat(DataBaseIdent::own(DBI_INP_V_DERRICK_INCLINATION_X), ok);
    valid = readValid(DBI_INP_OK_DERRICK_INCLINATION_X, valid);
    text.format("Derrick Angle rad: %f, allOK: %s ", derrick, allOk(valid));
    logChange(m_derrickLogged, valid, text);

    Zel3DVector v(0.0, 0.0, 1.0);
    v.rotateY(m_inclinationX);
    v.rotateX(m_inclinationY);
    v.rotateZ(-raw[1]);
    raw[2] = derrick - std::atan2(v.getX(), v.getZ());
    db.setFloat(DataBaseIdent::own(DBI_REAL_DERRICK_TILT_ANGLE), raw[2]);

    setPositionStatus(valid ? kValid : kSensorsNotValid);
    raw[2] = m_tiltFilter.update(raw[2]);
}
