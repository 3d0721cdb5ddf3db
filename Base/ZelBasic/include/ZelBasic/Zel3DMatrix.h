#ifndef ZELBASIC_ZEL3DMATRIX_H
#define ZELBASIC_ZEL3DMATRIX_H

#include "ZelBasic/Zel3DVector.h"
#include "ZelBasic/ZelObject.h"

// A homogeneous 4 x 4 matrix of the rig's positioning geometry, stored row
// by row. Serialized as the 16 elements row by row, each a 4-byte
// little-endian float (64 bytes).
class Zel3DMatrix : public ZelObject {
public:
    // The default matrix: 0 everywhere but the last element, which is 1.
    Zel3DMatrix();
    // Rows (a.x, a.y, a.z, 0), (b.x, b.y, b.z, 0), (c.x, c.y, c.z, 0) and
    // (0, 0, 0, 1).
    Zel3DMatrix(const Zel3DVector& a, const Zel3DVector& b, const Zel3DVector& c);
    ~Zel3DMatrix() override;
    Zel3DMatrix(const Zel3DMatrix&) = default;
    Zel3DMatrix& operator=(const Zel3DMatrix&) = default;

    // Built from the unit vectors along X, Y and Z.
    static const Zel3DMatrix& identity();
    // The default matrix.
    static const Zel3DMatrix& defaultMatrix();

    // Element of row and column 0 to 3; any other index is a failed check
    // and reads 0.
    double get(int row, int column) const;

    long serialize(ZelText& stream, bool store) override;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

private:
    double m_elements[16];
};

#endif
