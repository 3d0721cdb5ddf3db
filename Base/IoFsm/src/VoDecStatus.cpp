/*
 * Unpacks a decoder's status frame into its parts and writes each one to the database. The
 * constructor turns the list of parts into byte widths, database idents and the expected frame
 * length, and serialize walks these lists in step.
 */
#include "IoFsm/VoDecStatus.h"

#include "Base/iomodules/FrameBits.h"
#include "IoFsm/VoSignalParent.h"

VoDecStatus::VoDecStatus(const Checks& checks, const std::vector<VoDecStatusField>& parts, std::int32_t net,
                         std::int32_t moduleNumber, DataBaseAccess database)
    : m_checks{checks.source, checks.packLine, checks.shortLine, 0}, m_database(database), m_values(parts.size(), 0)
{
    // The frame length is the sum of the part widths, so it needs no separate constant.
    for (const VoDecStatusField& part : parts) {
        m_bytes.push_back(part.bytes);
        m_checks.length += part.bytes;
        m_idents.emplace_back(modulestatus::itemOnNet(part.item, net), DataBaseIdent::kOwnUnit,
                              voElement(moduleNumber));
    }
}

VoDecStatus::~VoDecStatus() = default;

long VoDecStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voTakesFrame(m_checks, buffer, length, toBuffer)) {
        return 0;
    }
    const unsigned char* bytes = buffer;
    // Parts lie back to back, low byte first: widths 2 and 1 read 34 12 05 (hex) as 0x1234 and 5.
    for (std::size_t k = 0; k < m_values.size(); ++k) {
        const std::uint32_t value = littleEndianValue(bytes, m_bytes[k]);
        bytes += m_bytes[k];
        m_values[k] = value;
        m_database.setDWord(m_idents[k], value);
    }
    return m_checks.length;
}
