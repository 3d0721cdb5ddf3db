// Test fakes of an active context: a thread whose identity the test sets,
// and an event service whose queue the test delivers with pump, through the context's own event processor (a handler
// that answers false for an event class is not offered that class again).
#ifndef QUORNETTEST_CONTEXTFAKES_H
#define QUORNETTEST_CONTEXTFAKES_H

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/activecxt/EventProcessor.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/thread/IThread.h"

namespace peertest {

// A thread that runs nothing; the test says whether the calling thread
// counts as it.
class FakeThread : public zel::thread::IThread {
public:
    explicit FakeThread(bool isCurrent = false) : current(isCurrent) {}

    const ZelString& getName() const override { return name; }
    bool isCurrentThread() const override { return current; }
    void setPriority(TaskPriority) override {}
    std::int32_t getPriority() const override { return 0; }
    void start() override {}

    ZelString name;
    bool current;
};

class QueueEventService : public zel::events::IEventService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { queue.push_back(event); }
    zel::thread::IThread* getThread() const override { return const_cast<FakeThread*>(&m_thread); }
    bool isOwnThread() const override { return ownThread; }
    void publish(const boost::intrusive_ptr<zel::events::Event>& event) override { published.push_back(event); }
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>&) override { ++subscriptions; }
    void subscribe(zel::events::IEventSubscription*) override { ++subscriptions; }
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>&) noexcept override { --subscriptions; }
    void unsubscribe(zel::events::IEventSubscription*) noexcept override { --subscriptions; }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        dispatch(event);
        pump();
    }
    void addEventHandler(zel::events::IEventHandler* h) override
    {
        handlers.push_back(h);
        m_processor.addHandler(h);
    }
    void removeEventHandler(zel::events::IEventHandler* h) noexcept override
    {
        handlers.erase(std::remove(handlers.begin(), handlers.end(), h), handlers.end());
        m_processor.removeHandler(h);
    }

    // Delivers everything queued, also what the handlers queue meanwhile.
    void pump()
    {
        while (!queue.empty()) {
            boost::intrusive_ptr<zel::events::Event> event = queue.front();
            queue.pop_front();
            m_processor.push(event);
            m_processor.processAll(false);
        }
    }

    std::deque<boost::intrusive_ptr<zel::events::Event>> queue;
    std::vector<zel::events::IEventHandler*> handlers;
    std::vector<boost::intrusive_ptr<zel::events::Event>> published;
    int subscriptions = 0;
    bool ownThread = true;   // false: calls come from another thread

private:
    FakeThread m_thread{true};
    zel::activecxt::detail::EventProcessor m_processor;
};

} // namespace peertest

#endif
