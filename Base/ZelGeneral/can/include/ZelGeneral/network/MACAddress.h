// MACAddress: the six bytes of an interface's hardware address and their
// text "00:1A:2B:3C:4D:5E". Built from a driver's bytes: any other length
// than six is a failed check and leaves the text empty.
#ifndef ZELGENERAL_NETWORK_MACADDRESS_H
#define ZELGENERAL_NETWORK_MACADDRESS_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelVector.h"

namespace zel::network {

class MACAddress {
public:
    static constexpr long kLength = 6;

    MACAddress();
    explicit MACAddress(const ZelVector<std::uint8_t>& bytes);

    const ZelString& getText() const { return m_text; }
    const ZelVector<std::uint8_t>& getBytes() const { return m_bytes; }

private:
    ZelString m_text;
    ZelVector<std::uint8_t> m_bytes;
};

} // namespace zel::network

#endif
