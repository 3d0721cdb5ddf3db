// The services of a gearbox under test: datapoints by item, the event and
// timer services on a manual clock, the event report and the auxiliary
// valve.
#ifndef GEARBOX_TESTS_GEARBOXTESTFIXTURE_H
#define GEARBOX_TESTS_GEARBOXTESTFIXTURE_H

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/DriveFakes.h"
#include "GearboxTest/ServiceBench.h"

class GearboxTestFixture : public ::testing::Test, protected rb::test::ServiceBench {
protected:
    using Report = rb::test::RecordingEventReport;

    // Moves the clock on and hands the timer events that fell due to the
    // gearbox's handler.
    void advance(std::uint64_t ms)
    {
        timers.advance(ms);
        events.deliver();
    }

    rb::test::CountingAuxValve valve;
};

#endif
