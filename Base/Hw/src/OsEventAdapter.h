// The pooled event: an OS-shell manual-reset event named "OsEventAdapter",
// not signalled at creation; every operation forwards to it.
#ifndef HW_OSEVENTADAPTER_H
#define HW_OSEVENTADAPTER_H

#include "Hw/OsEventPool.h"
#include "Hw/os_shell_sync.h"

namespace zel {
namespace thread {
namespace detail {

class OsEventAdapter : public IOsEvent {
public:
    OsEventAdapter();
    ~OsEventAdapter() override;
    OsEventAdapter(const OsEventAdapter&) = delete;
    OsEventAdapter& operator=(const OsEventAdapter&) = delete;

    void set() override;
    void reset() override;
    void pulse() override;
    void wait() override;
    bool wait(std::uint32_t milliseconds) override;
    bool isSet() override;

private:
    OSH_Event m_event = nullptr;
};

} // namespace detail
} // namespace thread
} // namespace zel

#endif
