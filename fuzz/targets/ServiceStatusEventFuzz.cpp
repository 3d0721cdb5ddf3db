// The service status events as they come from other nodes: the first input
// byte picks what the rest (a headerless archive) holds.
//   even  a ServiceStatusEvent object
//   odd   an Event pointer: any exported event, the log services'
//         announcements with their service end points among them
// A status event that is read answers its end point and copies; written
// again and read back it is the same class with the same end point kind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <typeinfo>

#include <boost/intrusive_ptr.hpp>

#include "Archives.h"
#include "FuzzSupport.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"

namespace {

using zel::events::Event;
using zel::service::ServiceStatusEvent;

void checkStatus(const ServiceStatusEvent& status)
{
    const auto endPoint = status.getServiceEndPoint();
    const boost::intrusive_ptr<Event> copy = status.clone();
    const Event& copied = *copy;
    if (typeid(copied) != typeid(status)) {
        std::abort();
    }
    if (endPoint) {
        endPoint->getEventDispatcher();
        endPoint->getMessageEndPoint();
    }
}

// Writes the event as a pointer and reads it back.
void roundTrip(const Event& event)
{
    const std::string written = fuzz::writeArchive([&](zel::serialization::IOutputArchive& ar) {
        const Event* pointer = &event;
        ar << pointer;
    });
    Event* read = nullptr;
    if (!fuzz::readArchive(written, [&](zel::serialization::IInputArchive& ar) { ar >> read; })) {
        std::abort();
    }
    const boost::intrusive_ptr<Event> owner(read);
    if (read == nullptr || typeid(*read) != typeid(event)) {
        std::abort();
    }
    const auto* status = dynamic_cast<const ServiceStatusEvent*>(read);
    const auto* original = dynamic_cast<const ServiceStatusEvent*>(&event);
    if ((status == nullptr) != (original == nullptr) ||
        (status != nullptr && !status->getServiceEndPoint() != !original->getServiceEndPoint())) {
        std::abort();
    }
}

}  // namespace

void fuzz::fuzzPicked(PickedInput& input)
{
    boost::intrusive_ptr<Event> event;
    const bool read = fuzz::readArchive(input.rest, [&](zel::serialization::IInputArchive& ar) {
        if ((input.pick & 1) == 0) {
            const boost::intrusive_ptr<ServiceStatusEvent> status(new ServiceStatusEvent);
            ar >> *status;
            event = status;
        } else {
            Event* pointer = nullptr;
            ar >> pointer;
            event.reset(pointer);
        }
    });
    if (!read || event == nullptr) {
        return;
    }
    if (const auto* status = dynamic_cast<const ServiceStatusEvent*>(event.get())) {
        checkStatus(*status);
    }
    roundTrip(*event);
}
