#ifndef ZELBASIC_ZEL3DVECTOR_H
#define ZELBASIC_ZEL3DVECTOR_H

#include "ZelBasic/ZelObject.h"

// A homogeneous 3D vector (x, y, z, w) of the rig's positioning geometry.
// A new vector is (0, 0, 0, 1). Angles are in radians.
//
// Serialized as x, y, z and w in this order, each a 4-byte little-endian
// float (16 bytes), so a vector read back holds single-precision values.
class Zel3DVector : public ZelObject {
public:
    Zel3DVector() = default;
    Zel3DVector(double x, double y, double z, double w = 1.0) : m_x(x), m_y(y), m_z(z), m_w(w) {}
    ~Zel3DVector() override;
    Zel3DVector(const Zel3DVector&) = default;
    Zel3DVector& operator=(const Zel3DVector&) = default;

    // The unit vectors along X, Y and Z, and the origin, all with w = 1.
    static const Zel3DVector& unitX();
    static const Zel3DVector& unitY();
    static const Zel3DVector& unitZ();
    static const Zel3DVector& origin();

    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getZ() const { return m_z; }
    double getW() const { return m_w; }
    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }
    void addX(double dx) { m_x += dx; }
    void addY(double dy) { m_y += dy; }

    // Rotate in place about the named axis (right-handed).
    void rotateX(double angle);
    void rotateY(double angle);
    void rotateZ(double angle);

    // atan2 (x, z): the angle of the vector seen along the y axis, measured
    // from the z axis towards the x axis.
    double angleXZ() const;

    // Component sum of x, y and z; w of the result is 1.
    Zel3DVector operator+(const Zel3DVector& other) const;

    // Bytes written or read (16 when complete).
    long serialize(ZelText& stream, bool store) override;
    // Bytes used; a component that does not fit counts 0 (a failed check).
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    double m_w = 1.0;
};

#endif
