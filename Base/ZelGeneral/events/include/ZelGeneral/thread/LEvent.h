// zel::lfsm::LEvent: the small event of the network layer's lightweight
// state machines; it carries only its event number. Held through intrusive
// pointers to constant events; deleted with the last reference. Derived
// events add their own members.
//
// Three process-wide prototypes live as long as the process: numbers 1 and
// 2 (the lightweight state machines) and 0 (with 1, the handshake machine).
#ifndef ZELGENERAL_THREAD_LEVENT_H
#define ZELGENERAL_THREAD_LEVENT_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/SmallObject.h"

namespace zel::lfsm {

class LEvent : public zel::util::RefCountingObject<zel::util::MultiThread>, public zel::memory::SmallObject<4096> {
public:
    explicit LEvent(std::int32_t eventNumber) : m_eventNumber(eventNumber) {}
    ~LEvent() override;

    std::int32_t getEventNumber() const { return m_eventNumber; }

    // The prototype of number 0, 1 or 2, created on first use; null for any
    // other number.
    static const boost::intrusive_ptr<const LEvent>& prototype(std::int32_t eventNumber);

private:
    std::int32_t m_eventNumber;
};

} // namespace zel::lfsm

#endif
