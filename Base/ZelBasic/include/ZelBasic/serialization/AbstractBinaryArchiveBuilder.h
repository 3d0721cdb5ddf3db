// AbstractBinaryArchiveBuilder: the archive flags shared by the builders of
// binary archives (BinaryOutputArchiveBuilder, BinaryInputArchiveBuilder).
// Flags are Boost's: bit 0 (1) no header, bit 1 (2) no code-conversion
// facet. Network packets use 3, nested metadata archives 0.
#ifndef ZELBASIC_SERIALIZATION_ABSTRACTBINARYARCHIVEBUILDER_H
#define ZELBASIC_SERIALIZATION_ABSTRACTBINARYARCHIVEBUILDER_H

#include <cstdint>

namespace zel::serialization {

class AbstractBinaryArchiveBuilder {
public:
    virtual ~AbstractBinaryArchiveBuilder() = default;

    void setFlags(std::uint32_t flags) { m_flags = flags; }
    std::uint32_t getFlags() const { return m_flags; }

protected:
    AbstractBinaryArchiveBuilder() = default;

private:
    std::uint32_t m_flags = 0;
};

} // namespace zel::serialization

#endif
