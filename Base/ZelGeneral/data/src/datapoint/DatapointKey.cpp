/*
 * Builds lookup keys from a text and a number and compares them. The hash is worked out once in
 * the constructor; equality looks at the contents and not at the hash.
 */
#include "ZelGeneral/datapoint/DatapointKey.h"

#include <cstring>

#include "ZelBasic/ByteHash.h"

namespace zel::datapoint {

namespace {

std::uint32_t hashOfKey(const ZelString& text, std::int32_t discriminator)
{
    // The text hash becomes the seed of the second round, so the result depends on both parts.
    const std::uint32_t textHash =
        zel::bytes::hashBytes(text.c_str(), static_cast<std::int32_t>(text.getLength()), 0);
    const std::uint32_t value = static_cast<std::uint32_t>(discriminator);
    // Shifts fix the byte order whatever the platform: 258 gives 2, 1, 0, 0.
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    return zel::bytes::hashBytes(bytes, 4, textHash);
}

} // namespace

DatapointKey::DatapointKey(const ZelString& text, std::int32_t discriminator)
    : m_text(text), m_discriminator(discriminator), m_hash(hashOfKey(text, discriminator))
{
}

bool DatapointKey::operator==(const DatapointKey& other) const
{
    if (m_discriminator != other.m_discriminator) {
        return false;
    }
    const long length = m_text.getLength();
    // Lengths must match before memcmp, or it could read past the shorter text.
    return length == other.m_text.getLength() &&
           std::memcmp(m_text.c_str(), other.m_text.c_str(), static_cast<std::size_t>(length)) == 0;
}

} // namespace zel::datapoint
