#include "ZelBasic/Zel3DVector.h"

#include <cmath>
#include <initializer_list>

Zel3DVector::~Zel3DVector() = default;

const Zel3DVector& Zel3DVector::unitX()
{
    static const Zel3DVector v(1.0, 0.0, 0.0, 1.0);
    return v;
}

const Zel3DVector& Zel3DVector::unitY()
{
    static const Zel3DVector v(0.0, 1.0, 0.0, 1.0);
    return v;
}

const Zel3DVector& Zel3DVector::unitZ()
{
    static const Zel3DVector v(0.0, 0.0, 1.0, 1.0);
    return v;
}

const Zel3DVector& Zel3DVector::origin()
{
    static const Zel3DVector v(0.0, 0.0, 0.0, 1.0);
    return v;
}

namespace {

// Turns the point (a, b) of a plane by the angle, from the a axis towards
// the b axis.
void rotatePlane(double& a, double& b, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double turned = a * c - b * s;
    b = a * s + b * c;
    a = turned;
}

} // namespace

void Zel3DVector::rotateX(double angle) { rotatePlane(m_y, m_z, angle); }

void Zel3DVector::rotateY(double angle) { rotatePlane(m_z, m_x, angle); }

void Zel3DVector::rotateZ(double angle) { rotatePlane(m_x, m_y, angle); }

double Zel3DVector::angleXZ() const { return std::atan2(m_x, m_z); }

Zel3DVector Zel3DVector::operator+(const Zel3DVector& other) const
{
    return Zel3DVector(m_x + other.m_x, m_y + other.m_y, m_z + other.m_z, 1.0);
}

long Zel3DVector::serialize(ZelText& stream, bool store)
{
    long n = 0;
    for (double* component : {&m_x, &m_y, &m_z, &m_w}) {
        n += ZelObject::serializeAsFloat(component, stream, store);
    }
    return n;
}

long Zel3DVector::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    long n = 0;
    for (double* component : {&m_x, &m_y, &m_z, &m_w}) {
        n += ZelObject::serializeAsFloat(component, buffer == nullptr ? nullptr : buffer + n, size - n, toBuffer);
    }
    return n;
}
