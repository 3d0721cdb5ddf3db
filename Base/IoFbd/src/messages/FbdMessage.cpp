#include "IoFbd/messages/FbdMessage.h"

namespace zel::iofbd {

FbdMessage::FbdMessage(std::uint8_t type, const std::uint8_t* payload, std::size_t length) : m_bytes()
{
    m_bytes.reserve(length + 1);
    zel::assert::assertNotNull(payload, "pbuf", __FILE__, __LINE__);
    m_bytes.push_back(type);
    m_bytes.insert(m_bytes.end(), payload, payload + length);
}

FbdMessage::~FbdMessage() = default;

} // namespace zel::iofbd
