// Test helpers for the thread classes: the OS shell set up once, bounded
// waits, a gate a job can be held at, and a dispatcher that records the
// completion events it gets.
#ifndef ZELGENERAL_TESTS_THREAD_THREADTESTSUPPORT_H
#define ZELGENERAL_TESTS_THREAD_THREADTESTSUPPORT_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "HwTest/Shell.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/thread/CompletionEvent.h"
#include "ZelGeneral/thread/IRunnable.h"
#include "process/ProcessTestSupport.h"

namespace threadtest {

inline void ensureShell()
{
    hwtest::ensureShell("ThreadTests");
}

struct Shell {
    Shell() { ensureShell(); }
};

// Polls the condition for at most ten seconds; true when it came true.
inline bool waitFor(const std::function<bool()>& condition)
{
    return proctest::waitFor(condition, 10000);
}

// Jobs wait at the gate until it opens (at most ten seconds).
class Gate {
public:
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    bool pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// A job that calls its body on the thread that runs it.
class Job : public zel::thread::IRunnable {
public:
    explicit Job(std::function<void()> body = [] {}) : m_body(std::move(body)) {}
    void run() override
    {
        m_body();
        ++runs;
    }
    std::atomic<int> runs{0};

private:
    std::function<void()> m_body;
};

// Records the tokens of the completion events; calls the hook (if any) on
// the dispatching thread.
class RecordingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        const auto* completion = dynamic_cast<const zel::events::CompletionEvent*>(event.get());
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_tokens.push_back(completion != nullptr ? completion->getToken() : nullptr);
        }
        if (hook) {
            hook(completion);
        }
    }
    std::vector<const void*> tokens()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_tokens;
    }
    std::size_t count() { return tokens().size(); }

    std::function<void(const zel::events::CompletionEvent*)> hook;

private:
    std::mutex m_mutex;
    std::vector<const void*> m_tokens;
};

} // namespace threadtest

#endif
