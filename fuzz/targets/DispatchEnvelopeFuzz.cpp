// The distributed dispatch envelope and the other objects that travel in
// binary archives between nodes: the first input byte picks what is read
// from the rest (a headerless archive, as the nodes send them).
//   0  a DistributedDispatchEvent object
//   1  an Event pointer (any exported event, the envelope among them)
//   2  an IEventDispatcher pointer
//   3  an Address pointer
// Whatever is read is released again; a refused input must leave nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Archives.h"
#include "FuzzSupport.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace {

void readFrom(std::uint8_t mode, zel::serialization::IInputArchive& ar)
{
    switch (mode % 4) {
    case 0: {
        zel::events::detail::DistributedDispatchEvent envelope;
        ar >> envelope;
        break;
    }
    case 1: {
        zel::events::Event* event = nullptr;
        ar >> event;
        const boost::intrusive_ptr<zel::events::Event> owner(event);
        break;
    }
    case 2: {
        zel::events::IEventDispatcher* dispatcher = nullptr;
        ar >> dispatcher;
        delete dispatcher;
        break;
    }
    default: {
        zel::quornet::service::Address* address = nullptr;
        ar >> address;
        const zel::quornet::service::AddressPtr owner(address);
        break;
    }
    }
}

}  // namespace

void fuzz::fuzzPicked(PickedInput& input)
{
    fuzz::readArchive(input.rest, [&](zel::serialization::IInputArchive& ar) { readFrom(input.pick, ar); });
}
