// The services a machine function under test runs on: its items in memory,
// a recording event service (delivered by hand), a timer service on a
// manual clock that fires into that event service, and a recording event
// report. A test's fixture or rig derives from it.
//
//     struct Rig : rb::test::ServiceBench { ... };
//     rig.timers.advance(ms);
//     rig.events.deliver();
#ifndef GEARBOXTEST_SERVICEBENCH_H
#define GEARBOXTEST_SERVICEBENCH_H

#include <cstdint>

#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/ManualTimerService.h"

namespace rb::test {

struct ServiceBench {
    ServiceBench() : timers(clock, &events) {}

    // Sets an item, its subscribers told at once.
    void setBool(std::int32_t id, bool value) { server.boolPoint(id).set(value); }
    void setLong(std::int32_t id, std::int32_t value) { server.longPoint(id).set(value); }
    void setFloat(std::int32_t id, float value) { server.floatPoint(id).set(value); }

    InMemoryDatapointServer server;
    ManualTimeStamps clock;
    rigc::test::RecordingEventService events;
    ManualTimerService timers;
    RecordingEventReport report;
};

} // namespace rb::test

#endif
