#include <vector>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "Base/dftteventreport/DFTTEventHandler.h"
#include "Base/dftteventreport/DFTTIoMonitorLogger.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/detail/DomainEventSubscription.h"
#include "dftteventreport/DFTTTestSupport.h"
#include "support/RecordingEventService.h"

using namespace zel::dftteventreport;
using namespace zel::iomonitor;

namespace {

} // namespace

TEST(DFTTIoMonitorLoggerTest, TheTwoErrorFindingsOfTheMachineBecomeSignalEvents)
{
    dftttest::NullEventLog log;
    DFTTEventHandler handler(log, log, log);
    handler.enableLogging();
    RecordingEventService service;
    DFTTIoMonitorLogger logger(service, handler);
    ASSERT_EQ(1U, service.handlers.size());
    EXPECT_EQ(&logger, service.handlers[0]);
    ASSERT_EQ(1U, service.subscriptions.size());
    const auto* subscription =
        dynamic_cast<zel::events::detail::DomainEventSubscription*>(service.subscriptions[0].get());
    ASSERT_NE(nullptr, subscription);
    EXPECT_EQ(zel::events::machineDomain().get(), subscription->getDomain().get());
    EXPECT_TRUE(subscription->getEventSubscription()->matches(AnalogInputMonitorActiveErrorEvent()));
    EXPECT_TRUE(subscription->getEventSubscription()->matches(DigitalInputMonitorFlickeringErrorEvent()));
    EXPECT_FALSE(subscription->getEventSubscription()->matches(AnalogInputMonitorNoErrorEvent()));

    EXPECT_TRUE(logger.handle(static_cast<const zel::events::Event&>(AnalogInputMonitorActiveErrorEvent())));
    EXPECT_TRUE(logger.handle(static_cast<const zel::events::Event&>(DigitalInputMonitorFlickeringErrorEvent())));
    EXPECT_FALSE(logger.handle(static_cast<const zel::events::Event&>(AnalogInputMonitorNoErrorEvent())));
    ASSERT_EQ(2, handler.getEntryCount());
    DFTTEventEntry entry;
    ASSERT_TRUE(handler.getEntry(entry, 0));
    EXPECT_EQ(-99936, entry.m_eventId);
    EXPECT_EQ(DFTTEventEntry::kSignalLog, entry.m_logKind);
    ASSERT_TRUE(handler.getEntry(entry, 1));
    EXPECT_EQ(-99935, entry.m_eventId);
}
