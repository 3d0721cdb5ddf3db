#include "Base/canlog/CanLogFactory.h"

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include "AssertRecorder.h"
#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "Base/canlog/CANLogProcess.h"
#include "eventreport/MailboxReader.h"

namespace {

using zel::can::CanLogFactory;

// Keeps what would be registered and subscribed.
class CanLogFactoryEventService : public zel::events::IEventService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>&) override {}
    zel::thread::IThread* getThread() const override { return nullptr; }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>&) override {}
    void addEventHandler(zel::events::IEventHandler* h) override { handlers.push_back(h); }
    void removeEventHandler(zel::events::IEventHandler*) noexcept override {}
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) override
    {
        subscriptions.push_back(subscription);
    }
    using IEventService::subscribe;

    std::vector<zel::events::IEventHandler*> handlers;
    std::vector<boost::shared_ptr<zel::events::IEventSubscription>> subscriptions;
};

TEST(CanLogFactoryTest, BeforeTheOsShellIsSetUpNothingIsMade)
{
    ASSERT_FALSE(OSH_isInitialised());
    AssertRecorder checks;
    CanLogFactoryEventService service;
    EXPECT_FALSE(CanLogFactory::instance()->create(service, *MailServer::instance()));
    EXPECT_EQ(CanLogFactory::instance()->getProcess(), nullptr);
    EXPECT_TRUE(service.handlers.empty());
    const std::vector<std::string> texts = checks.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("Can't create CAN log Process"), std::string::npos) << texts[0];
}

// The test's OS shell has no data disk: the loggers report that they cannot
// make their folders and start without the first dump.
TEST(CanLogFactoryCreateTest, TheProcessOverTwoLoggersAndTheActorAreMade)
{
    proctest::ensureShell();
    ProcessMap::instance()->add(ProcessMapEntry(-61, proctest::getModuleInfoType(), "CANLogProcess",
                                                zel::can::CANLogProcess::kLogicalNumber));
    CanLogFactoryEventService service;
    ASSERT_TRUE(CanLogFactory::instance()->create(service, *MailServer::instance()));
    ASSERT_NE(CanLogFactory::instance()->getProcess(), nullptr);
    EXPECT_EQ(CanLogFactory::instance()->getProcess()->getProcessIdent().getProcessId(), -61);
    EXPECT_EQ(service.handlers.size(), 1u);
    EXPECT_EQ(service.subscriptions.size(), 1u);
}

} // namespace
