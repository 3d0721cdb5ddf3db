#include "IoFsm/VoDecStatus.h"

#include "IoFsm/VoIoModuleParts.h"
#include "ZelBasic/DebugInfo.h"

VoDecStatus::VoDecStatus(const Checks& checks, const std::vector<VoDecStatusField>& parts, std::int32_t net,
                         std::int32_t moduleNumber, DataBaseAccess database)
    : m_checks(checks), m_length(0), m_database(database), m_values(parts.size(), 0)
{
    for (const VoDecStatusField& part : parts) {
        m_bytes.push_back(part.bytes);
        m_length += part.bytes;
        m_idents.emplace_back(modulestatus::itemOnNet(part.item, net), DataBaseIdent::kOwnUnit,
                              voElement(moduleNumber));
    }
}

VoDecStatus::~VoDecStatus() = default;

long VoDecStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert(m_checks.source, m_checks.packLine);
        return 0;
    }
    if (buffer == nullptr || length < m_length) {
        DebugInfo::reportAssertValue(m_checks.source, m_checks.shortLine, static_cast<std::int32_t>(length));
        return 0;
    }
    const unsigned char* bytes = buffer;
    for (std::size_t k = 0; k < m_values.size(); ++k) {
        std::uint32_t value = 0;
        for (int i = 0; i < m_bytes[k]; ++i) {
            value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
        }
        bytes += m_bytes[k];
        m_values[k] = value;
        m_database.setDWord(m_idents[k], value);
    }
    return m_length;
}
