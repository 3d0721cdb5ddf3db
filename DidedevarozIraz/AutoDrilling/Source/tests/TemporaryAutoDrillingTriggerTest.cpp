/*
 * Tests the trigger that turns two boolean items, start and quit, into events for the drilling
 * machine. Setting the start item asks the permission handler, and a granted request waits for the
 * next execute, which publishes the start and reports EV_AUTO_ON as on. The sequence then counts
 * as started until a done or failed event comes back, which clears the start item and reports
 * EV_AUTO_ON as off. A quit is published from the item change itself, without execute. The last
 * test covers cloning and type distances of the shared events.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AutoDrilling/AutoDrillingEvents.h"
#include "AutoDrilling/TemporaryAutoDrillingTrigger.h"
#include "AutoDrillingRig.h"
#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using rb::test::RecordingEventReport;

class TriggerBench {
public:
    TriggerBench()
        : trigger(&permission, &events, &report, &server.boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE),
                  &server.boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE))
    {
    }
    // set notifies the trigger, which decides on the permission during this call and not in
    // execute.
    void request(bool on) { server.boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE).set(on); }
    void quit() { server.boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE).set(true); }
    bool startItem() { return server.boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE).get(); }
    bool quitItem() { return server.boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE).get(); }
    // Plays the machine's part: the event is dispatched first and reaches the trigger when deliver
    // runs.
    void answer(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        events.dispatch(event);
        events.deliver();
    }
    std::vector<RecordingEventReport::Report> autoOn() const
    {
        std::vector<RecordingEventReport::Report> reports;
        for (const auto& r : report.reports()) {
            if (r.eventId == EV_AUTO_ON) {
                reports.push_back(r);
            }
        }
        return reports;
    }

    drilltest::SettablePermission permission;
    rigc::test::RecordingEventService events;
    RecordingEventReport report;
    rb::test::InMemoryDatapointServer server;
    // Declared last because members are built in this order and destroyed in reverse: the doubles
    // whose addresses the trigger receives exist before it and outlive it.
    rb::autoDrilling::TemporaryAutoDrillingTrigger trigger;
};

TEST(TemporaryAutoDrillingTrigger, APermittedRequestStartsOneSequenceAtTheNextCycle)
{
    TriggerBench b;
    b.request(true);
    EXPECT_EQ(0, b.events.publishedOf<rb::EvStartAutoDrilling>());
    // The first execute uses up the pending request, so the other two publish nothing.
    for (int i = 0; i < 3; ++i) {
        b.trigger.execute();
    }
    EXPECT_EQ(1, b.events.publishedOf<rb::EvStartAutoDrilling>());
    EXPECT_EQ(std::vector<RecordingEventReport::Report>{RecordingEventReport::stateReport(EV_AUTO_ON, true)},
              b.autoOn());
    // A further request while it runs starts nothing and is forgotten at
    // its end.
    b.request(true);
    b.trigger.execute();
    EXPECT_EQ(1, b.events.publishedOf<rb::EvStartAutoDrilling>());
    b.answer(rb::EvAutoDrillingDone::prototype());
    EXPECT_FALSE(b.startItem());
    // The request made during the run must not be left pending, or this cycle would start a second
    // sequence by itself.
    b.trigger.execute();
    EXPECT_EQ(1, b.events.publishedOf<rb::EvStartAutoDrilling>());
    ASSERT_EQ(2U, b.autoOn().size());
    EXPECT_EQ(RecordingEventReport::stateReport(EV_AUTO_ON, false), b.autoOn()[1]);
    // A new request after the end starts a new sequence.
    b.request(true);
    b.trigger.execute();
    EXPECT_EQ(2, b.events.publishedOf<rb::EvStartAutoDrilling>());
}

TEST(TemporaryAutoDrillingTrigger, PermissionIsAskedOnlyWhenTheItemBecomesTrue)
{
    TriggerBench b;
    b.permission.permitted = false;
    b.request(true);
    b.trigger.execute();
    EXPECT_EQ(0, b.events.publishedOf<rb::EvStartAutoDrilling>());
    // Asked once, by the request; the cycle that follows does not ask again.
    EXPECT_EQ(1, b.permission.asked);
    // Refused stays refused until the item changes again.
    b.permission.permitted = true;
    b.trigger.execute();
    EXPECT_EQ(0, b.events.publishedOf<rb::EvStartAutoDrilling>());
    b.request(false);
    // Going back to false does not ask. It is needed all the same, so that the next true counts as
    // a change.
    EXPECT_EQ(1, b.permission.asked);
    // Accepted is started even if the permission is lost before the cycle.
    b.request(true);
    b.permission.permitted = false;
    b.trigger.execute();
    EXPECT_EQ(1, b.events.publishedOf<rb::EvStartAutoDrilling>());
}

TEST(TemporaryAutoDrillingTrigger, TheDefaultPermissionHandlerNeverStarts)
{
    rb::DefaultAutoPermissionHandler never;
    rigc::test::RecordingEventService events;
    RecordingEventReport report;
    rb::test::InMemoryDatapointServer server;
    rb::autoDrilling::TemporaryAutoDrillingTrigger trigger(&never, &events, &report,
                                                          &server.boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE),
                                                          &server.boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE));
    server.boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE).set(true);
    // A refused request leaves nothing pending, so execute has nothing to publish.
    trigger.execute();
    EXPECT_TRUE(events.published().empty());
}

TEST(TemporaryAutoDrillingTrigger, AQuitClearsBothItemsAndPublishesInEveryState)
{
    TriggerBench b;
    b.quit();
    // Exactly one event, with no sequence running: the trigger clears the quit item itself, and
    // that change to false does not publish another.
    EXPECT_EQ(1, b.events.publishedOf<rb::EvQuitAutoSequence>());
    EXPECT_FALSE(b.quitItem());

    b.request(true);
    b.trigger.execute();
    b.quit();
    EXPECT_EQ(2, b.events.publishedOf<rb::EvQuitAutoSequence>());
    EXPECT_FALSE(b.startItem());
    EXPECT_FALSE(b.quitItem());
    // EV_AUTO_ON stays on until the machine answers.
    EXPECT_EQ(1U, b.autoOn().size());
    // A quit clears the items but not the started flag. Only the machine knows when the drilling
    // has ended, so its answer does that.
    EXPECT_TRUE(b.trigger.isSequenceStarted());
    b.answer(rb::EvAutoDrillingFailed::prototype());
    EXPECT_FALSE(b.trigger.isSequenceStarted());
    ASSERT_EQ(2U, b.autoOn().size());
    EXPECT_FALSE(b.autoOn()[1].state);
}

TEST(TemporaryAutoDrillingTrigger, DoneOrFailedWithoutASequenceStillEndsOne)
{
    for (bool done : {true, false}) {
        TriggerBench b;
        // Sets the item behind the trigger's back: no permission is asked and no sequence starts,
        // yet the answer must still clear the item and report EV_AUTO_ON as off.
        b.server.boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE).setWithoutNotify(true);
        if (done) {
            b.answer(rb::EvAutoDrillingDone::prototype());
        } else {
            b.answer(rb::EvAutoDrillingFailed::prototype());
        }
        EXPECT_FALSE(b.startItem()) << done;
        EXPECT_EQ(std::vector<RecordingEventReport::Report>{RecordingEventReport::stateReport(EV_AUTO_ON, false)},
                  b.autoOn())
            << done;
    }
}

TEST(TemporaryAutoDrillingTrigger, MissingCollaboratorsAreRefused)
{
    drilltest::SettablePermission permission;
    rigc::test::RecordingEventService events;
    RecordingEventReport report;
    rb::test::InMemoryDatapointServer server;
    auto* start = &server.boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE);
    auto* quit = &server.boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE);
    using Trigger = rb::autoDrilling::TemporaryAutoDrillingTrigger;
    // One pointer is null in each call and the rest are valid, so the exception can be put down to
    // that one.
    EXPECT_THROW(Trigger(nullptr, &events, &report, start, quit), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(Trigger(&permission, nullptr, &report, start, quit), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(Trigger(&permission, &events, nullptr, start, quit), zel::assert::AssertNotNullFailure);
}

TEST(AutoDrillingEvents, SharedEventsCloneAsThemselvesAndKeepTheirFamilies)
{
    using namespace rb::autoDrilling;
    using zel::util::TypeInfo;
    EXPECT_EQ(EvDone::prototype().get(), EvDone::prototype().get());
    // A clone of these events is the same object, so sending one allocates nothing and its address
    // can serve as its identity. It also means they must not carry data of a single occurrence.
    EXPECT_EQ(EvDone::prototype().get(), EvDone::prototype()->clone().get());
    EXPECT_EQ(EvContinueDrill::prototype().get(), EvContinueDrill::prototype()->clone().get());
    // The distance counts the steps up to a base: AutoDrillingFsmEvents is 1 away, Event behind it
    // 2, and -1 means that the type is not a base at all.
    EXPECT_EQ(1, EvExecute::prototype()->inheritanceDistance(TypeInfo(typeid(AutoDrillingFsmEvents))));
    EXPECT_EQ(2, EvExecute::prototype()->inheritanceDistance(TypeInfo(typeid(zel::events::Event))));
    EXPECT_EQ(-1, EvExecute::prototype()->inheritanceDistance(TypeInfo(typeid(rb::ExternalAutoEvents))));
    EXPECT_EQ(1, EvContinueDrill::prototype()->inheritanceDistance(TypeInfo(typeid(AutoDrillingFsmEvents))));
    // The base class, unlike the shared events, is made with new here and clones into a separate
    // object.
    const boost::intrusive_ptr<zel::events::Event> base(new rb::ExternalAutoEvents());
    const boost::intrusive_ptr<zel::events::Event> copy = base->clone();
    EXPECT_NE(base.get(), copy.get());
    EXPECT_TRUE(copy->isExactType());
}

} // namespace
