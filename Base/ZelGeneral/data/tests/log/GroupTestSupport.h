// Test helpers for the log groups and the log file writer: an event service
// whose queued events the test thread delivers itself.
#ifndef ZELGENERAL_TESTS_LOG_GROUPTESTSUPPORT_H
#define ZELGENERAL_TESTS_LOG_GROUPTESTSUPPORT_H

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace grouptest {

// Events dispatched from any thread wait in a queue; the test thread plays
// the context's thread and hands them to the registered handlers.
class QueueEventService : public zel::events::IEventService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(event);
        m_changed.notify_all();
    }
    zel::thread::IThread* getThread() const override { return nullptr; }
    bool isOwnThread() const override { return true; }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event) override { dispatch(event); }
    void addEventHandler(zel::events::IEventHandler* handler) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_additions;
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end()) {
            m_handlers.push_back(handler);
        }
    }
    void removeEventHandler(zel::events::IEventHandler* handler) noexcept override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_removals;
        m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
    }

    // Offers the event to every registered handler on the calling thread.
    void deliver(const zel::events::Event& event)
    {
        std::vector<zel::events::IEventHandler*> handlers;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            handlers = m_handlers;
        }
        for (zel::events::IEventHandler* handler : handlers) {
            handler->handle(event);
        }
    }

    // Delivers the queued events, waiting for more, until the condition
    // holds (checked before each event) or 10 s have passed; true when it
    // came true. Every delivered event is kept in delivered.
    bool deliverUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            boost::intrusive_ptr<zel::events::Event> event;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (!m_changed.wait_until(lock, deadline, [this] { return !m_queue.empty(); })) {
                    return false;
                }
                event = m_queue.front();
                m_queue.pop_front();
            }
            deliverAndKeep(event);
        }
        return true;
    }

    // Delivers what is queued now, and what that dispatches in turn.
    void deliverQueued()
    {
        for (;;) {
            boost::intrusive_ptr<zel::events::Event> event;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_queue.empty()) {
                    return;
                }
                event = m_queue.front();
                m_queue.pop_front();
            }
            deliverAndKeep(event);
        }
    }

    // The delivered events of class E.
    template <class E>
    std::vector<const E*> deliveredOf() const
    {
        std::vector<const E*> found;
        for (const auto& event : delivered) {
            if (const E* typed = dynamic_cast<const E*>(event.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    std::size_t handlerCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_handlers.size();
    }
    int additions() const { return m_additions; }
    int removals() const { return m_removals; }

    std::vector<boost::intrusive_ptr<zel::events::Event>> delivered;

private:
    void deliverAndKeep(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        delivered.push_back(event);
        deliver(*event);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<boost::intrusive_ptr<zel::events::Event>> m_queue;
    std::vector<zel::events::IEventHandler*> m_handlers;
    int m_additions = 0;
    int m_removals = 0;
};

} // namespace grouptest

#endif
