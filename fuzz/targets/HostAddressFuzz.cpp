// The network host address of an interface setting: the first input byte
// picks the form of the rest.
//   even  the dotted text, parsed; a parsed address's text parses again
//         to the same value
//   odd   the archive form (headerless, as settings travel), loaded; a
//         loaded address is saved and loaded again unchanged
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Archives.h"
#include "FuzzSupport.h"
#include "ZelGeneral/network/NetworkHostAddress.h"

namespace {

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
    if (!fuzz::readArchive(bytes, [&](zel::serialization::IInputArchive& ar) { ar >> address; })) {
        return;
    }
    const std::string written = fuzz::writeArchive([&](zel::serialization::IOutputArchive& ar) { ar << address; });
    NetworkHostAddress again;
    if (!fuzz::readArchive(written, [&](zel::serialization::IInputArchive& ar) { ar >> again; }) ||
        !(again == address) || again.isInvalid() != address.isInvalid()) {
        std::abort();
    }
}

}  // namespace

void fuzz::fuzzPicked(PickedInput& input)
{
    if ((input.pick & 1) == 0) {
        checkText(input.rest);
    } else {
        checkArchive(input.rest);
    }
}
