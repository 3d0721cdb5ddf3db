// misctest::OneUserAuxValve: the auxiliary valve of a test of a function
// that holds it as one user: whether that user holds it (after its last
// request or release), and how many calls came from other users. Called on
// the context's thread, read on the test's.
#ifndef MISCTEST_ONEUSERAUXVALVE_H
#define MISCTEST_ONEUSERAUXVALVE_H

#include <atomic>

#include "Gearbox/IAuxValve.h"

namespace misctest {

class OneUserAuxValve : public ::IAuxValve {
public:
    explicit OneUserAuxValve(long user) : m_user(user) {}

    void request(long user) override { record(user, true); }
    void release(long user) override { record(user, false); }
    bool held() const { return m_held.load(); }
    int foreignCalls() const { return m_foreign.load(); }

private:
    void record(long user, bool held)
    {
        if (user == m_user) {
            m_held = held;
        } else {
            ++m_foreign;
        }
    }

    const long m_user;
    std::atomic<bool> m_held{false};
    std::atomic<int> m_foreign{0};
};

} // namespace misctest

#endif
