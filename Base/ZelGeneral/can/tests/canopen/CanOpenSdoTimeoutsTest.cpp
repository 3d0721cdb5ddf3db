/*
 * Checks that the SDO timeout settings start at their defaults, can be set independently of each
 * other, and all return to their defaults through restoreDefaults.
 */
#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using zel::can_open::CanOpenSdoTimeouts;

TEST(CanOpenSdoTimeoutsTest, EverySettingStartsAtItsDefaultAndReturnsToIt)
{
    const struct {
        CanOpenSdoTimeouts::Setting& setting;
        std::uint32_t standard;
    } cases[] = {
        {CanOpenSdoTimeouts::clientUpload, 3000},   {CanOpenSdoTimeouts::compressedUpload, 100000},
        {CanOpenSdoTimeouts::clientDownload, 5000}, {CanOpenSdoTimeouts::server, 3000},
        {CanOpenSdoTimeouts::broadcast, 3000},      {CanOpenSdoTimeouts::blockRetryPause, 1000},
    };
    // The settings are static and shared by the whole program, so values left by an earlier test
    // are cleared first.
    CanOpenSdoTimeouts::restoreDefaults();
    for (const auto& c : cases) {
        EXPECT_EQ(c.standard, c.setting.get());
    }
    std::uint32_t milliseconds = 7;
    for (const auto& c : cases) {
        c.setting.set(milliseconds++);
    }
    // The settings now hold 7 to 12 in table order; two of them sharing storage would show the
    // later number twice.
    milliseconds = 7;
    for (const auto& c : cases) {
        EXPECT_EQ(milliseconds++, c.setting.get()) << "each setting is its own";
    }
    CanOpenSdoTimeouts::restoreDefaults();
    for (const auto& c : cases) {
        EXPECT_EQ(c.standard, c.setting.get());
    }
}

} // namespace
