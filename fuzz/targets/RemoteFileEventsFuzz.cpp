// The remote-file request and response events and the wrappers they travel
// in between nodes, read as Event pointers from a headerless binary archive
// as the nodes send them: truncated input, wrong counts and byte blocks
// longer than the input must be refused without reading past it or
// allocating what a count claims. Whatever is read is released again.
// The library is linked whole, so every exported class is known.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <boost/archive/archive_exception.hpp>
#include <boost/intrusive_ptr.hpp>

#include "FuzzSupport.h"
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelGeneral/event/Event.h"

namespace {

constexpr unsigned int kNoHeader = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    try {
        zel::serialization::BinaryInputArchive ar(stream, kNoHeader);
        zel::events::Event* event = nullptr;
        ar >> event;
        const boost::intrusive_ptr<zel::events::Event> owner(event);
    } catch (const boost::archive::archive_exception&) {
    } catch (const std::exception&) {
    }
    return 0;
}
