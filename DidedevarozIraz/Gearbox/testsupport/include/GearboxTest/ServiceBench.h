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

#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "ZelGeneralTest/ManualTimerService.h"

namespace rb {
namespace test {

struct ServiceBench {
    ServiceBench() : timers(clock, &events) {}

    InMemoryDatapointServer server;
    ManualTimeStamps clock;
    rigc::test::RecordingEventService events;
    ManualTimerService timers;
    RecordingEventReport report;
};

} // namespace test
} // namespace rb

#endif
