// The remote-file request and response events and the wrappers they travel
// in between nodes, read as Event pointers from a headerless binary archive
// as the nodes send them: truncated input, wrong counts and byte blocks
// longer than the input must be refused without reading past it or
// allocating what a count claims. Whatever is read is released again.
// The library is linked whole, so every exported class is known.
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Archives.h"
#include "FuzzSupport.h"
#include "ZelGeneral/event/Event.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    fuzz::readArchive(std::string(reinterpret_cast<const char*>(data), size), [](zel::serialization::IInputArchive& ar) {
        zel::events::Event* event = nullptr;
        ar >> event;
        const boost::intrusive_ptr<zel::events::Event> owner(event);
    });
    return 0;
}
