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
#include <exception>
#include <sstream>
#include <string>
#include <typeinfo>

#include <boost/archive/archive_exception.hpp>
#include <boost/intrusive_ptr.hpp>

#include "FuzzSupport.h"
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"

namespace {

constexpr unsigned int kStatusNoHeader = 3;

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
    std::stringstream stream;
    {
        zel::serialization::BinaryOutputArchive out(stream, kStatusNoHeader);
        zel::serialization::IOutputArchive& ar = out;
        const Event* written = &event;
        ar << written;
    }
    Event* read = nullptr;
    zel::serialization::BinaryInputArchive in(stream, kStatusNoHeader);
    zel::serialization::IInputArchive& ar = in;
    ar >> read;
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size == 0) {
        return 0;
    }
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    boost::intrusive_ptr<Event> event;
    try {
        zel::serialization::BinaryInputArchive in(stream, kStatusNoHeader);
        zel::serialization::IInputArchive& ar = in;
        if ((data[0] & 1) == 0) {
            const boost::intrusive_ptr<ServiceStatusEvent> status(new ServiceStatusEvent);
            ar >> *status;
            event = status;
        } else {
            Event* read = nullptr;
            ar >> read;
            event.reset(read);
        }
    } catch (const boost::archive::archive_exception&) {
        return 0;
    } catch (const std::exception&) {
        return 0;
    }
    if (event == nullptr) {
        return 0;
    }
    if (const auto* status = dynamic_cast<const ServiceStatusEvent*>(event.get())) {
        checkStatus(*status);
    }
    roundTrip(*event);
    return 0;
}
