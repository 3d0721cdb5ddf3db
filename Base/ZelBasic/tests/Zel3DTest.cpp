#include "MemoryText.h"
#include "ZelBasic/Zel3DMatrix.h"
#include "ZelBasic/Zel3DVector.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasicTest/FailedChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using texttest::MemoryText;

const double pi = std::acos(-1.0);

void expectVector(const Zel3DVector& v, double x, double y, double z, double w)
{
    EXPECT_NEAR(x, v.getX(), 1e-12);
    EXPECT_NEAR(y, v.getY(), 1e-12);
    EXPECT_NEAR(z, v.getZ(), 1e-12);
    EXPECT_EQ(w, v.getW());
}

TEST(Zel3DVectorTest, NewVectorAndConstants)
{
    expectVector(Zel3DVector(), 0, 0, 0, 1);
    expectVector(Zel3DVector::unitX(), 1, 0, 0, 1);
    expectVector(Zel3DVector::unitY(), 0, 1, 0, 1);
    expectVector(Zel3DVector::unitZ(), 0, 0, 1, 1);
    expectVector(Zel3DVector::origin(), 0, 0, 0, 1);
}

TEST(Zel3DVectorTest, RotationsAboutEachAxisAreRightHanded)
{
    Zel3DVector v = Zel3DVector::unitX();
    v.rotateZ(pi / 2);
    expectVector(v, 0, 1, 0, 1);
    v.rotateX(pi / 2);
    expectVector(v, 0, 0, 1, 1);
    v.rotateY(pi / 2);
    expectVector(v, 1, 0, 0, 1);

    // The second axis of each plane turns on to the negative first one.
    Zel3DVector y = Zel3DVector::unitY();
    y.rotateZ(pi / 2);
    expectVector(y, -1, 0, 0, 1);
    Zel3DVector z = Zel3DVector::unitZ();
    z.rotateX(pi / 2);
    expectVector(z, 0, -1, 0, 1);
    Zel3DVector x = Zel3DVector::unitX();
    x.rotateY(pi / 2);
    expectVector(x, 0, 0, -1, 1);

    Zel3DVector w(1.0, 2.0, 3.0);
    w.rotateY(0.3);
    w.rotateY(-0.3);
    expectVector(w, 1, 2, 3, 1);
}

TEST(Zel3DVectorTest, AngleAndSum)
{
    EXPECT_NEAR(pi / 4, Zel3DVector(1, 5, 1, 1).angleXZ(), 1e-12);
    EXPECT_NEAR(pi / 2, Zel3DVector(2, 0, 0).angleXZ(), 1e-12);

    Zel3DVector a(1, 2, 3, 7);
    a.addX(0.5);
    a.addY(-1);
    const Zel3DVector sum = a + Zel3DVector(10, 20, 30, 0);
    expectVector(sum, 11.5, 21, 33, 1);
}

TEST(Zel3DVectorTest, BufferAndStreamFormsRoundToSinglePrecision)
{
    Zel3DVector v(0.1, -2.5, 1e10, 1.0);
    unsigned char buffer[16];
    EXPECT_EQ(16, v.serialize(buffer, 16, true));
    const unsigned char minusTwoAndAHalf[] = {0x00, 0x00, 0x20, 0xC0};
    EXPECT_EQ(0, std::memcmp(buffer + 4, minusTwoAndAHalf, 4));

    Zel3DVector back(9, 9, 9, 9);
    EXPECT_EQ(16, back.serialize(buffer, 16, false));
    EXPECT_EQ(static_cast<double>(0.1f), back.getX());
    EXPECT_EQ(-2.5, back.getY());
    EXPECT_EQ(static_cast<double>(1e10f), back.getZ());
    EXPECT_EQ(1.0, back.getW());

    MemoryText text(MemoryText::ShortRead::WholeOnly);
    EXPECT_EQ(16, v.serialize(text, true));
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 16), text.bytes);
    Zel3DVector fromText;
    EXPECT_EQ(16, fromText.serialize(text, false));
    EXPECT_EQ(back.getZ(), fromText.getZ());
}

TEST(Zel3DVectorTest, TooSmallBufferCountsOnlyTheComponentsThatFit)
{
    FailedChecks asserts;
    Zel3DVector v(1, 2, 3, 4);
    unsigned char buffer[16] = {};
    EXPECT_EQ(8, v.serialize(buffer, 11, true));
    EXPECT_FALSE(asserts.reports().empty());
    EXPECT_EQ(0, buffer[8]);
}

TEST(Zel3DMatrixTest, ConstructionAndConstants)
{
    const Zel3DMatrix m(Zel3DVector(1, 2, 3, 9), Zel3DVector(4, 5, 6), Zel3DVector(7, 8, 9));
    const double expected[4][4] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {0, 0, 0, 1}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(expected[r][c], m.get(r, c)) << r << c;
            EXPECT_EQ(r == c ? 1.0 : 0.0, Zel3DMatrix::identity().get(r, c));
            EXPECT_EQ(r == 3 && c == 3 ? 1.0 : 0.0, Zel3DMatrix::defaultMatrix().get(r, c));
        }
    }
    FailedChecks asserts;
    EXPECT_EQ(0.0, m.get(4, 0));
    EXPECT_EQ(0.0, m.get(0, -1));
    EXPECT_EQ(2u, asserts.reports().size());
}

TEST(Zel3DMatrixTest, SerializesSixtyFourBytesRowByRow)
{
    Zel3DMatrix m(Zel3DVector(0.1, 2, 3), Zel3DVector(4, 5, 6), Zel3DVector(7, 8, 9));
    unsigned char buffer[64];
    EXPECT_EQ(64, m.serialize(buffer, 64, true));
    Zel3DMatrix back;
    EXPECT_EQ(64, back.serialize(buffer, 64, false));
    EXPECT_EQ(static_cast<double>(0.1f), back.get(0, 0));
    EXPECT_EQ(6.0, back.get(1, 2));
    EXPECT_EQ(1.0, back.get(3, 3));

    MemoryText text(MemoryText::ShortRead::WholeOnly);
    EXPECT_EQ(64, m.serialize(text, true));
    EXPECT_EQ(std::vector<unsigned char>(buffer, buffer + 64), text.bytes);
    Zel3DMatrix fromText;
    EXPECT_EQ(64, fromText.serialize(text, false));
    EXPECT_EQ(8.0, fromText.get(2, 1));
}

} // namespace
