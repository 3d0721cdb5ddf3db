#include "ZelBasic/Zel3DMatrix.h"

#include "ZelBasic/DebugInfo.h"

Zel3DMatrix::Zel3DMatrix() : m_elements{}
{
    m_elements[15] = 1.0;
}

Zel3DMatrix::Zel3DMatrix(const Zel3DVector& a, const Zel3DVector& b, const Zel3DVector& c)
    : m_elements{a.getX(), a.getY(), a.getZ(), 0.0, b.getX(), b.getY(), b.getZ(), 0.0,
                 c.getX(), c.getY(), c.getZ(), 0.0, 0.0,      0.0,      0.0,      1.0}
{
}

Zel3DMatrix::~Zel3DMatrix() = default;

const Zel3DMatrix& Zel3DMatrix::identity()
{
    static const Zel3DMatrix m(Zel3DVector::unitX(), Zel3DVector::unitY(), Zel3DVector::unitZ());
    return m;
}

const Zel3DMatrix& Zel3DMatrix::defaultMatrix()
{
    static const Zel3DMatrix m;
    return m;
}

double Zel3DMatrix::get(int row, int column) const
{
    if (row < 0 || row > 3 || column < 0 || column > 3) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0.0;
    }
    return m_elements[row * 4 + column];
}

long Zel3DMatrix::serialize(ZelText& stream, bool store)
{
    long n = 0;
    for (double& element : m_elements) {
        n += ZelObject::serializeAsFloat(&element, stream, store);
    }
    return n;
}

long Zel3DMatrix::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    long n = 0;
    for (double& element : m_elements) {
        n += ZelObject::serializeAsFloat(&element, buffer == nullptr ? nullptr : buffer + n, size - n, toBuffer);
    }
    return n;
}
