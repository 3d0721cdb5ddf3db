// The session listeners' order and re-entrancy, and what the session
// manager dispatches.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuorNet/quornet/peer/detail/PeerSessionFsmEvents.h"
#include "QuorNet/quornet/peer/detail/PeerSessionManager.h"
#include "QuorNet/quornet/peer/detail/SessionListenerContainer.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using namespace zel::quornet::peer::detail;

class Listener : public ISessionListener {
public:
    Listener(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void onSessionEstablished(const SessionInfoPtr& info) override
    {
        m_log.push_back(m_name + ":" + std::to_string(info->sessionId));
        if (action) {
            action();
        }
    }
    void onSessionTerminated() override { m_log.push_back(m_name + ":end"); }

    std::function<void()> action;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(SessionListenerContainerTest, OrderAndChangesDuringANotification)
{
    std::vector<std::string> log;
    SessionListenerContainer container;
    Listener l1(log, "L1"), l2(log, "L2"), l3(log, "L3"), l4(log, "L4");
    EXPECT_TRUE(container.add(&l1));
    EXPECT_TRUE(container.add(&l2));
    EXPECT_TRUE(container.add(&l3));
    EXPECT_FALSE(container.add(&l2));
    EXPECT_THROW(container.add(nullptr), zel::assert::AssertNotNullFailure);
    const SessionInfoPtr info(new SessionInfo(3, zel::quornet::service::NetGuid()));

    l1.action = [&] { container.add(&l4); };
    container.notifySessionEstablished(info);
    EXPECT_EQ((std::vector<std::string>{"L1:3", "L2:3", "L3:3", "L4:3"}), log);

    log.clear();
    l1.action = [&] { container.remove(&l3); };
    container.notifySessionEstablished(info);
    EXPECT_EQ((std::vector<std::string>{"L1:3", "L2:3", "L4:3"}), log);
    EXPECT_FALSE(container.remove(&l3));

    log.clear();
    l1.action = nullptr;
    container.add(&l3);
    l2.action = [] { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(container.notifySessionEstablished(info), std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"L1:3", "L2:3"}), log);
    log.clear();
    l2.action = nullptr;
    container.notifySessionTerminated();
    EXPECT_EQ((std::vector<std::string>{"L1:end", "L2:end", "L4:end", "L3:end"}), log);
}

class RecordingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { events.push_back(event); }
    std::vector<boost::intrusive_ptr<zel::events::Event>> events;
};

TEST(PeerSessionManagerTest, ConnectResetsFirstAndReportsMissingParts)
{
    auto fsm = std::make_shared<RecordingDispatcher>();
    auto listeners = std::make_shared<SessionListenerContainer>();
    PeerSessionManager manager(fsm, listeners);
    manager.connect();
    manager.reset();
    ASSERT_EQ(3u, fsm->events.size());
    EXPECT_NE(nullptr, dynamic_cast<EvResetSession*>(fsm->events[0].get()));
    EXPECT_NE(nullptr, dynamic_cast<EvInitiateConnection*>(fsm->events[1].get()));
    EXPECT_NE(nullptr, dynamic_cast<EvResetSession*>(fsm->events[2].get()));

    std::vector<std::string> log;
    Listener l1(log, "L1");
    EXPECT_TRUE(manager.addListener(&l1));
    EXPECT_FALSE(manager.addListener(&l1));
    EXPECT_TRUE(manager.removeListener(&l1));

    for (bool emptyFsm : {true, false}) {
        try {
            PeerSessionManager broken(emptyFsm ? nullptr : fsm, emptyFsm ? listeners : nullptr);
            FAIL() << "no exception";
        } catch (const zel::assert::AssertNotNullFailure& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(emptyFsm ? "spSessionFsm" : "spListeners"));
        }
    }
}

} // namespace
