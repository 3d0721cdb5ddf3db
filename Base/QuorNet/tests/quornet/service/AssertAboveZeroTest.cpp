#include "QuorNet/quornet/service/detail/AssertAboveZero.h"

#include <gtest/gtest.h>

namespace {

using zel::quornet::service::detail::assertAboveZero;

TEST(AssertAboveZeroTest, ZeroThrowsTheGreaterFailureOfTheNameAndPlace)
{
    EXPECT_NO_THROW(assertAboveZero(1, "interval", "Source", 7));
    EXPECT_NO_THROW(assertAboveZero(0xFFFFFFFFu, "interval", "Source", 7));
    try {
        assertAboveZero(0, "interval", "Source", 7);
        FAIL() << "0 passed";
    } catch (const zel::assert::AssertGreaterFailure<unsigned>& failure) {
        EXPECT_EQ("interval", failure.getVariableName());
        EXPECT_EQ(0u, failure.getValue());
        EXPECT_EQ(0u, failure.getThreshold());
        EXPECT_STREQ("Source", failure.getFile());
        EXPECT_EQ(7, failure.getLine());
    }
}

} // namespace
