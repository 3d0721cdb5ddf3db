// The network host address of an interface setting: the first input byte
// picks the form of the rest.
//   even  the dotted text, parsed; a parsed address's text parses again
//         to the same value
//   odd   the archive form (headerless, as settings travel), loaded; a
//         loaded address is saved and loaded again unchanged
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>

#include <boost/archive/archive_exception.hpp>

#include "FuzzSupport.h"
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"
#include "ZelGeneral/network/NetworkHostAddress.h"

namespace {

constexpr unsigned int kHostAddressNoHeader = 3;

using zel::network::NetworkHostAddress;

void checkText(const std::string& text)
{
    NetworkHostAddress address;
    if (!address.parse(ZelString(text.c_str()))) {
        if (!address.isInvalid()) {
            std::abort();
        }
        return;
    }
    const NetworkHostAddress again(address.getText());
    if (again.isInvalid() || again.getValue() != address.getValue()) {
        std::abort();
    }
}

void checkArchive(const std::string& bytes)
{
    NetworkHostAddress address;
    try {
        std::istringstream stream(bytes);
        zel::serialization::BinaryInputArchive in(stream, kHostAddressNoHeader);
        zel::serialization::IInputArchive& ar = in;
        ar >> address;
    } catch (const boost::archive::archive_exception&) {
        return;
    } catch (const std::exception&) {
        return;
    }
    std::stringstream stream;
    {
        zel::serialization::BinaryOutputArchive out(stream, kHostAddressNoHeader);
        zel::serialization::IOutputArchive& ar = out;
        ar << address;
    }
    NetworkHostAddress again;
    zel::serialization::BinaryInputArchive in(stream, kHostAddressNoHeader);
    zel::serialization::IInputArchive& ar = in;
    ar >> again;
    if (!(again == address) || again.isInvalid() != address.isInvalid()) {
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
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0) {
        checkText(rest);
    } else {
        checkArchive(rest);
    }
    return 0;
}
