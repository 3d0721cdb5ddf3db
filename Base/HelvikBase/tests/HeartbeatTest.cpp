// The heartbeat of the simulated modules on net 0, on the manual module
// clock: the decoders' and I/O modules' HeartbeatProducer (100 ms until
// configured) and the resolver's and operator units' fixed period
// (1000 ms).
#include "HelvikBase/HeartbeatProducer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "ModuleTestSupport.h"

namespace {

using helviktest::advanceModuleClock;
using helviktest::ModuleBus;

TEST(HeartbeatTest, StartSendsAndRestoresTheStartPeriodTickSendsOnceThePeriodHasPassed)
{
    ModuleBus& bus = ModuleBus::keptForTheProcess();
    HeartbeatProducer producer;
    HeartbeatProducer periodic(HeartbeatProducer::kFixedPeriodMs);
    const std::pair<HeartbeatProducer*, std::uint32_t> heartbeats[] = {{&producer, 100}, {&periodic, 1000}};
    // Module 5 is node 0x65 of the test net: heartbeat identifier 0x765.
    for (const auto& [heartbeat, periodMs] : heartbeats) {
        SCOPED_TRACE(periodMs);
        heartbeat->applyPeriod(300);
        heartbeat->start(ModuleBus::kNet, 5);
        EXPECT_EQ(static_cast<std::int32_t>(periodMs), heartbeat->getPeriod());
        EXPECT_EQ("765: 05", bus.next());

        advanceModuleClock(periodMs);
        heartbeat->tick();
        EXPECT_EQ("", bus.next(300));
        advanceModuleClock(1);
        heartbeat->setStateByte(4);
        heartbeat->tick();
        EXPECT_EQ("765: 04", bus.next());
        heartbeat->tick();
        EXPECT_EQ("", bus.next(300));
    }
}

} // namespace
