// A context thread for tests that runs nothing itself: its name, priority
// 0, a start that does nothing; the test says whether the calling thread
// counts as it.
#ifndef ZELGENERAL_DATA_TESTS_THREAD_FAKETHREAD_H
#define ZELGENERAL_DATA_TESTS_THREAD_FAKETHREAD_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/thread/IThread.h"

namespace threadtest {

class FakeThread : public zel::thread::IThread {
public:
    explicit FakeThread(const char* name = "FakeThread", bool isCurrent = false) : current(isCurrent), m_name(name) {}

    const ZelString& getName() const override { return m_name; }
    bool isCurrentThread() const override { return current; }
    void setPriority(TaskPriority /*priority*/) override {}
    std::int32_t getPriority() const override { return 0; }
    void start() override {}

    bool current;

private:
    ZelString m_name;
};

} // namespace threadtest

#endif
