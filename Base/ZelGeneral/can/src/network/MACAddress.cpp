#include "ZelGeneral/network/MACAddress.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::network {

MACAddress::MACAddress() : m_text(), m_bytes(kLength, 0) {}

MACAddress::MACAddress(const ZelVector<std::uint8_t>& bytes) : m_text(), m_bytes(kLength, 0)
{
    if (bytes.getSize() != kLength) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Invalid lenght of MAC Address: %i",
                                         static_cast<int>(bytes.getSize()));
        return;
    }
    m_bytes = bytes;
    m_text.format("%02hX:%02hX:%02hX:%02hX:%02hX:%02hX", static_cast<unsigned short>(bytes[0]),
                  static_cast<unsigned short>(bytes[1]), static_cast<unsigned short>(bytes[2]),
                  static_cast<unsigned short>(bytes[3]), static_cast<unsigned short>(bytes[4]),
                  static_cast<unsigned short>(bytes[5]));
}

} // namespace zel::network
