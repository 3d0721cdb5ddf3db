/*
 * Packs a timer message and a parameter order into mails and checks that the factory, once the
 * simulator's events are registered with it, turns each into its own event class.
 */
#include "HelvikBase/SimulatorMailEvents.h"

#include <gtest/gtest.h>

#include "HelvikTestSupport.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/mail/NotSupportedMailTypeException.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

TEST(SimulatorMailEventsTest, TimerMailsAndParameterOrdersBecomeTheirEvents)
{
    helviktest::ensureShell();
    zel::mail::MailEventFactory<zel::mail::ExceptionalFactoryErrorPolicy> factory;
    registerSimulatorMailEvents(factory);

    ZelTimerMail tick;
    tick.setTimerId(17);
    ZelMail timerMail;
    tick.toMail(timerMail);
    boost::intrusive_ptr<zel::mail::MailEvent> event = factory.create(timerMail, nullptr);
    auto* timerEvent = dynamic_cast<SimulatorTimerEvent*>(event.get());
    ASSERT_NE(nullptr, timerEvent);
    EXPECT_EQ(17u, timerEvent->getMessage().getTimerId());
    EXPECT_EQ(kSimulatorMailEventPriority, timerEvent->getPriority());

    DbParamOrder order;
    order.init(200001, -1, 0, false, nullptr, nullptr, 5, 0, 0, 1);
    ZelMail orderMail;
    order.toMail(orderMail);
    // Assigning here drops the reference that kept the timer event, so timerEvent must not be used
    // from this point on.
    event = factory.create(orderMail, nullptr);
    ASSERT_NE(nullptr, dynamic_cast<SimulatorParamOrderEvent*>(event.get()));

    // Built directly from a mail of the wrong kind, the event throws instead of reading an order
    // as a timer.
    EXPECT_THROW(SimulatorTimerEvent(2, orderMail), zel::assert::AssertEqualFailure<long>);
}

} // namespace
