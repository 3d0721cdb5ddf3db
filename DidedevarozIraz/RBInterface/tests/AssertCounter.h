// Test helper: counts the failed checks reported while it is installed.
#ifndef RBINTERFACE_TESTS_ASSERTCOUNTER_H
#define RBINTERFACE_TESTS_ASSERTCOUNTER_H

#include <atomic>

#include "ZelBasic/DebugInfo.h"

// Registers itself globally and leaves no sender behind instead of restoring an earlier one, so
// two counters must not overlap. The count is atomic because checks may fail on several threads.
class AssertCounter : public AssertSenderBase {
public:
    AssertCounter() { DebugInfo::setAssertSender(this); }
    ~AssertCounter() override { DebugInfo::setAssertSender(nullptr); }
    AssertCounter(const AssertCounter&) = delete;
    AssertCounter& operator=(const AssertCounter&) = delete;
    void send(const char*, std::int32_t) override { ++m_count; }
    int count() const { return m_count.load(); }

private:
    std::atomic<int> m_count{0};
};

#endif
