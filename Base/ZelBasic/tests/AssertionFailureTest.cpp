// Tests of the zel::assert failure exceptions.
#include <gtest/gtest.h>

#include <string>

#include "ZelBasic/AssertionFailure.h"

using namespace zel::assert;

namespace {
template <class E>
std::string describeOf(const E& e)
{
    std::string out;
    e.describe(out);
    return out;
}
enum KeyLedType { KeyLedT2Type = 0, KeyLedMuType = 1, KeyLedNone = 3 };
} // namespace

TEST(AssertionFailureTest, IndexWithinBoundsText)
{
    AssertIndexWithinBoundsFailure<int> e("x\\AbstractGuardedTransition.cpp", 267, "index", 5, 0, 3, false, true);
    EXPECT_STREQ(e.what(), "AbstractGuardedTransition.cpp(267): Index 'index' must be in the interval [0, 3): 5.");
    EXPECT_EQ(e.getMessage(), "Assert index within bounds failure.");
}

TEST(AssertionFailureTest, GreaterEqualText)
{
    AssertGreaterEqualFailure<int> e("main.cpp", 12, "argc", -1, 0);
    EXPECT_EQ(describeOf(e), "main.cpp(12): 'argc' must be greater or equal than 0: -1.");
    EXPECT_EQ(e.getMessage(), "Assert greater equal failure.");
}

TEST(AssertionFailureTest, ThresholdTexts)
{
    EXPECT_STREQ(AssertEqualFailure<long>("F", 1, "n", 2, 3).what(), "F(1): 'n' must be equal to 3: 2.");
    EXPECT_STREQ(AssertNotEqualFailure<unsigned int>("F", 1, "n", 3, 3).what(), "F(1): 'n' must not be equal to 3.");
    EXPECT_STREQ(AssertGreaterFailure<unsigned long>("F", 1, "n", 2, 3).what(),
                 "F(1): 'n' must be strictly greater than 3: 2.");
    EXPECT_STREQ(AssertLessFailure<long>("F", 1, "n", 4, 3).what(), "F(1): 'n' must be strictly less than 3: 4.");
    EXPECT_STREQ(AssertLessEqualFailure<long>("F", 1, "n", 4, 3).what(), "F(1): 'n' must be less or equal than 3: 4.");
    EXPECT_STREQ(AssertEqualFailure<bool>("F", 1, "b", false, true).what(), "F(1): 'b' must be equal to 1: 0.");
}

TEST(AssertionFailureTest, LeafMessages)
{
    EXPECT_EQ(AssertEqualFailure<long>("F", 1, "n", 2, 3).getMessage(), "Assert equal failure.");
    EXPECT_EQ(AssertNotEqualFailure<long>("F", 1, "n", 2, 3).getMessage(), "Assert not equal failure.");
    EXPECT_EQ(AssertGreaterFailure<int>("F", 1, "n", 2, 3).getMessage(), "Assert greater failure.");
    EXPECT_EQ(AssertLessFailure<int>("F", 1, "n", 2, 3).getMessage(), "Assert less failure.");
    EXPECT_EQ(AssertLessEqualFailure<long>("F", 1, "n", 2, 3).getMessage(), "Assert Less Equal Failure");
    EXPECT_EQ(AssertWithinIntervalFailure<double>("F", 1, "d", 2, 0, 1, false, false).getMessage(),
              "Assert within interval failure");
    EXPECT_EQ(AssertTrueFailure("F", 1, "p").getMessage(), "Assert true failure.");
    EXPECT_EQ(AssertNotNullFailure("F", 1, "p").getMessage(), "Assert not null failure.");
    EXPECT_EQ(AssertNullFailure("F", 1, "p").getMessage(), "Assert null failure.");
    EXPECT_EQ(AssertTrueFailure("F", 1, "p").getAssertMessage(), "");
}

TEST(AssertionFailureTest, PointerTexts)
{
    EXPECT_STREQ(AssertTrueFailure("Foo.cpp", 3, "p").what(), "Foo.cpp(3): 'p' must be true.");
    EXPECT_STREQ(AssertNotNullFailure("Foo.cpp", 3, "q").what(), "Foo.cpp(3): 'q' must not be null.");
    EXPECT_STREQ(AssertNullFailure("Foo.cpp", 3, "r").what(), "Foo.cpp(3): 'r' must be null.");
}

TEST(AssertionFailureTest, IntervalOpenBoundsAndDouble)
{
    AssertWithinIntervalFailure<double> e("F", 2, "x", 2.5, 0.5, 1.5, true, false);
    EXPECT_STREQ(e.what(), "F(2): 'x' must be in the interval (0.5, 1.5]: 2.5.");
}

TEST(AssertionFailureTest, EnumerationValuesAsNumbers)
{
    AssertLessFailure<KeyLedType> e("K", 1, "type", KeyLedNone, static_cast<KeyLedType>(3));
    EXPECT_STREQ(e.what(), "K(1): 'type' must be strictly less than 3: 3.");
}

TEST(AssertionFailureTest, AssertionFailureCarriesMessage)
{
    AssertionFailure e("A.cpp", 4, "custom");
    EXPECT_STREQ(e.what(), "A.cpp(4):custom");
    EXPECT_EQ(e.getMessage(), "Assertion failure");
    AssertionFailure n("A.cpp", 4, nullptr);
    EXPECT_STREQ(n.what(), "A.cpp(4):");
}

TEST(AssertionFailureTest, CaughtThroughEveryBase)
{
    try {
        throw AssertGreaterFailure<int>("G.cpp", 5, "v", 1, 2);
    } catch (const ThresholdAssertionFailure<int>& e) {
        EXPECT_EQ(e.getThreshold(), 2);
        EXPECT_EQ(e.getValue(), 1);
        EXPECT_EQ(e.getVariableName(), "v");
    }
    try {
        throw AssertGreaterFailure<int>("G.cpp", 5, "v", 1, 2);
    } catch (const AssertionFailure& e) {
        EXPECT_STREQ(e.what(), "G.cpp(5): 'v' must be strictly greater than 2: 1.");
    }
    try {
        throw AssertNullFailure("G.cpp", 6, "p");
    } catch (const zel::exception::BaseException& e) {
        EXPECT_STREQ(e.what(), "G.cpp(6): 'p' must be null.");
    }
    try {
        throw AssertIndexWithinBoundsFailure<unsigned int>("G.cpp", 7, "i", 9u, 0u, 4u, false, true);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "G.cpp(7): Index 'i' must be in the interval [0, 4): 9.");
    }
}

TEST(AssertionFailureTest, CopyBuildsItsOwnText)
{
    AssertLessFailure<long> e("C.cpp", 1, "n", 5, 4);
    const char* first = e.what();
    AssertLessFailure<long> copy(e);
    EXPECT_NE(copy.what(), first);
    EXPECT_STREQ(copy.what(), first);
}

TEST(AssertionFailureTest, AssertNotNull)
{
    int x = 0;
    EXPECT_TRUE(assertNotNull(&x, "x", "N.cpp", 1));
    try {
        assertNotNull(nullptr, "ptr", "dir\\N.cpp", 2);
        FAIL();
    } catch (const AssertNotNullFailure& e) {
        EXPECT_STREQ(e.what(), "N.cpp(2): 'ptr' must not be null.");
    }
    const int* p = nullptr;
    EXPECT_THROW(ZEL_ASSERT_NOT_NULL(p), AssertNotNullFailure);
    EXPECT_THROW(ZEL_ASSERT_TRUE(x == 1), AssertTrueFailure);
    EXPECT_NO_THROW(ZEL_ASSERT_TRUE(x == 0));
}
