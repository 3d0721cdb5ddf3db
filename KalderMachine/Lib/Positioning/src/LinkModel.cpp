/*
 * Computes a direction and a point from the link positions and rig inclinations, holds the latest
 * pair behind a mutex, and converts it to and from a mail. compute uses only its arguments and
 * constants; storing the result is a separate call to setVectors. The mail's write and read must
 * keep the same field order and scale.
 */
#include "KMPositioning/LinkModel.h"

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

constexpr double kLinkModelC0 = 0.551;
constexpr double kLinkModelC1 = 0.0;
constexpr double kLinkModelC2 = 0.915;
constexpr double kLinkModelC3 = 0.6;
constexpr double kLinkModelC4 = 0.545;
constexpr double kLinkModelC5 = 3.091;
// Components of a unit vector lie between -1 and 1, so the scaled values stay within a signed
// 16-bit number, which ends at 32767.
constexpr double kDirectionScale = 32000.0;

class LinkModelLock {
public:
    explicit LinkModelLock(ZelMutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    ~LinkModelLock() { m_mutex.unlock(); }
    LinkModelLock(const LinkModelLock&) = delete;
    LinkModelLock& operator=(const LinkModelLock&) = delete;

private:
    ZelMutex& m_mutex;
};

} // namespace

LinkModelCalcData* LinkModelCalcData::instance()
{
    return Singleton<LinkModelCalcData>::getInstance();
}

LinkModelCalcData::LinkModelCalcData() = default;

void LinkModelCalcData::setVectors(const Zel3DVector& direction, const Zel3DVector& point)
{
    LinkModelLock lock(m_mutex);
    m_direction = direction;
    m_point = point;
}

void LinkModelCalcData::getVectors(Zel3DVector& direction, Zel3DVector& point)
{
    LinkModelLock lock(m_mutex);
    direction = m_direction;
    point = m_point;
}

// Calling this and then getPoint can mix two updates, as the lock is given up in between;
// getVectors reads both under one lock.
void LinkModelCalcData::getDirection(Zel3DVector& direction)
{
    LinkModelLock lock(m_mutex);
    direction = m_direction;
}

void LinkModelCalcData::getPoint(Zel3DVector& point)
{
    LinkModelLock lock(m_mutex);
    point = m_point;
}

double LinkModelCalcData::getValue()
{
    LinkModelLock lock(m_mutex);
    // The value is copied out before the lock's destructor runs, so the read is still covered by
    // the mutex.
    return m_value;
}

void LinkModelCalcData::setValue(double value)
{
    LinkModelLock lock(m_mutex);
    m_value = value;
}

void LinkModelMail::write(ZelMail& mail) const
{
    // The cast cuts towards zero: 0.70711 becomes 22627 and is read back as about 0.70709.
    mail.putShort(static_cast<std::int16_t>(direction.getX() * kDirectionScale));
    mail.putShort(static_cast<std::int16_t>(direction.getY() * kDirectionScale));
    mail.putShort(static_cast<std::int16_t>(direction.getZ() * kDirectionScale));
    mail.putFloat(static_cast<float>(point.getX()));
    mail.putFloat(static_cast<float>(point.getY()));
    mail.putFloat(static_cast<float>(point.getZ()));
}

void LinkModelMail::read(ZelMail& mail)
{
    // Each value is read in its own statement because C++ does not fix the order in which function
    // arguments are evaluated, and the fields must be taken in the order they were written.
    const double x = mail.getShort() / kDirectionScale;
    const double y = mail.getShort() / kDirectionScale;
    const double z = mail.getShort() / kDirectionScale;
    direction = Zel3DVector(x, y, z);
    const double px = mail.getFloat();
    const double py = mail.getFloat();
    const double pz = mail.getFloat();
    point = Zel3DVector(px, py, pz);
}

void LinkModel::compute(const ZelVector<double>& positions, double inclinationY, double inclinationX,
                        Zel3DVector& direction, Zel3DVector& point) const
{
    const double p0 = positions[0];
    const double p1 = positions[1];
    const double p2 = positions[2];
    // Starts along z and is turned by the tilt, then the swing yoke, then the rig inclinations.
    // Rotations do not commute, so this order must stay the same as for the point below.
    direction = Zel3DVector(0.0, 0.0, 1.0);
    direction.rotateY(p2);
    direction.rotateZ(-p1);
    direction.rotateY(inclinationX);
    direction.rotateX(inclinationY);

    const Zel3DVector a(kLinkModelC2, kLinkModelC1 + p0, -kLinkModelC0);
    Zel3DVector b(kLinkModelC4, 0.0, kLinkModelC5);
    b.rotateY(p2);
    // Added after the tilt and before the swing, so this offset turns with the swing yoke but not
    // with the tilt.
    b.addX(kLinkModelC3);
    b.rotateZ(-p1);
    // With all positions and angles 0, a is (0.915, 0, -0.551) and b is (1.145, 0, 3.091), which
    // gives the point (2.06, 0, 2.54).
    point = a + b;
    point.rotateY(inclinationX);
    point.rotateX(inclinationY);
}
