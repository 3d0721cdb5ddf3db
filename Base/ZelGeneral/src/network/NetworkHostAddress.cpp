#include "ZelGeneral/network/NetworkHostAddress.h"

namespace zel {
namespace network {

NetworkHostAddress::NetworkHostAddress(std::uint32_t value) : m_value(value), m_text()
{
    m_text.format("%i.%i.%i.%i", static_cast<int>((value >> 24) & 0xFF), static_cast<int>((value >> 16) & 0xFF),
                  static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

bool operator==(const NetworkHostAddress& a, const NetworkHostAddress& b)
{
    return a.getValue() == b.getValue();
}

} // namespace network
} // namespace zel
