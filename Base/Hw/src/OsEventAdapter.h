// The pooled event: an OsEvent named "OsEventAdapter", not signalled at
// creation; every operation forwards to it.
#ifndef HW_OSEVENTADAPTER_H
#define HW_OSEVENTADAPTER_H

#include "Hw/OsEvent.h"
#include "Hw/OsEventPool.h"

namespace zel::thread::detail {

class OsEventAdapter : public IOsEvent {
public:
    OsEventAdapter() : m_event("OsEventAdapter") {}
    OsEventAdapter(const OsEventAdapter&) = delete;
    OsEventAdapter& operator=(const OsEventAdapter&) = delete;

    void set() override { m_event.set(); }
    void reset() override { m_event.reset(); }
    void pulse() override { m_event.pulse(); }
    void wait() override { m_event.wait(); }
    bool wait(std::uint32_t milliseconds) override { return m_event.waitTimeout(milliseconds); }
    bool isSet() override { return m_event.isSet(); }

private:
    OsEvent m_event;
};

} // namespace zel::thread::detail

#endif
