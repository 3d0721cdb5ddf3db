/*
 * Checks that the actor subscribes itself to the dump event and turns a handled event into an
 * empty dump order in the mailbox of process 20. A recording event service shows the subscription,
 * and the test's own mail server receives the order.
 */
#include "ZelGeneral/can/CanLogActor.h"

#include <vector>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/detail/DomainEventSubscription.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "process/OwnMailServer.h"
#include "support/RecordingEventService.h"

namespace {

using zel::can::CanLogActor;
using zel::can::CanLogDumpEvent;
using zel::can::ZelDumpCanLog;

class CanLogActorTest : public ::testing::Test, protected proctest::OwnMailServer {
protected:
    // The mailbox holds one mail, which the overflow step below relies on.
    CanLogActorTest() : OwnMailServer(20, "CanLog", 1, "CanLogActorTest") {}

    RecordingEventService m_service;
};

TEST_F(CanLogActorTest, EachDumpEventMailsTheDumpOrderToTheCanLogProcess)
{
    CanLogActor actor(m_service, ProcessIdent(20, 0, 0), m_server);
    ASSERT_EQ(m_service.handlers.size(), 1u);
    EXPECT_EQ(m_service.handlers[0], &actor);
    ASSERT_EQ(m_service.subscriptions.size(), 1u);
    const auto* subscription =
        dynamic_cast<zel::events::detail::DomainEventSubscription*>(m_service.subscriptions[0].get());
    ASSERT_NE(subscription, nullptr);
    EXPECT_TRUE(subscription->getEventSubscription()->matches(CanLogDumpEvent()));

    // The cast picks the handler that takes the base event, the way an event service would call
    // it.
    EXPECT_TRUE(actor.handle(static_cast<const zel::events::Event&>(CanLogDumpEvent())));
    ZelMail mail;
    ASSERT_TRUE(OSH_tryReceiveMail(m_box, mail.data()));
    EXPECT_EQ(mail.getMsgId(), ZelDumpCanLog::kMessageId);
    EXPECT_EQ(mail.getPayloadSize(), 0);

    // A full mailbox loses the order with a failed check.
    FailedChecks checks;
    // The mailbox was emptied above: the first order fills it and the second is lost, hence one
    // failed check.
    actor.handle(CanLogDumpEvent());
    actor.handle(CanLogDumpEvent());
    EXPECT_EQ(checks.count(), 1u);
}

} // namespace
