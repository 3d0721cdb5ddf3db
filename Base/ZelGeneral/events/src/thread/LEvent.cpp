#include "ZelGeneral/thread/LEvent.h"

namespace zel::lfsm {

namespace {

struct Prototypes {
    Prototypes() : events{new LEvent(0), new LEvent(1), new LEvent(2)} {}
    boost::intrusive_ptr<const LEvent> events[3];
};

} // namespace

LEvent::~LEvent() = default;

const boost::intrusive_ptr<const LEvent>& LEvent::prototype(std::int32_t eventNumber)
{
    // Never destroyed: the prototypes are shared until the very end.
    static const Prototypes* const prototypes = new Prototypes();
    static const boost::intrusive_ptr<const LEvent> none;
    return eventNumber >= 0 && eventNumber < 3 ? prototypes->events[eventNumber] : none;
}

} // namespace zel::lfsm
