// zel::datapoint::DatapointKey: the identity of a datapoint within a server,
// a text and a discriminator as its configuration class builds them
// (DatapointConfig.h). Two keys are equal when their texts are equal byte
// for byte and their discriminators are equal. The hash is the framework's
// byte hash over the text (seed 0), continued over the four little-endian
// bytes of the discriminator; it is taken once, when the key is built, so
// that a key shared by the datapoints of several threads is read only.
#ifndef ZELGENERAL_DATAPOINT_DATAPOINTKEY_H
#define ZELGENERAL_DATAPOINT_DATAPOINTKEY_H

#include <cstddef>
#include <cstdint>

#include "ZelBasic/ZelString.h"

namespace zel::datapoint {

class DatapointKey {
public:
    DatapointKey(const ZelString& text, std::int32_t discriminator);

    const ZelString& getText() const { return m_text; }
    std::int32_t getDiscriminator() const { return m_discriminator; }
    std::uint32_t hash() const { return m_hash; }

    bool operator==(const DatapointKey& other) const;
    bool operator!=(const DatapointKey& other) const { return !(*this == other); }

private:
    ZelString m_text;
    std::int32_t m_discriminator;
    std::uint32_t m_hash;
};

// The hash hook of the Boost hash containers.
inline std::size_t hash_value(const DatapointKey& key) { return key.hash(); }

// The hash of the standard containers.
struct DatapointKeyHash {
    std::size_t operator()(const DatapointKey& key) const { return key.hash(); }
};

} // namespace zel::datapoint

#endif
