/*
 * Carries several 16-bit encoder channels in one message: a type byte, then two bytes per channel.
 * The constructor binds the items to table records, serialize() converts between items and bytes,
 * and the remaining calls are passed on to the channels in use. m_count is set at construction and
 * governs both the message length and the loops.
 */
#include "IoFsm/VoDecEncoderBase.h"

#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoItemArrays.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

VoDecEncoderBase::VoDecEncoderBase(IoType type, std::int32_t net, std::int32_t moduleNumber,
                                   const std::vector<std::int32_t>& channels, std::uint8_t messageType,
                                   zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database)
    : VoDecEncoderBase(type, net, moduleNumber, channels, messageType, table, process, database, "VoDecEncoderBase",
                       111)
{
}

// Channels beyond kMaxChannels are dropped without a report. Only the first m_count items are used
// afterwards.
VoDecEncoderBase::VoDecEncoderBase(IoType type, std::int32_t net, std::int32_t moduleNumber,
                                   const std::vector<std::int32_t>& channels, std::uint8_t messageType,
                                   zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database,
                                   const char* source, std::int32_t line)
    : m_items(voitems::make<AinItem, kMaxChannels>(database)),
      m_hasItems(false),
      m_messageType(messageType),
      m_count(static_cast<std::int32_t>(channels.size() < kMaxChannels ? channels.size() : kMaxChannels)),
      m_source(source),
      m_line(line)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (std::int32_t i = 0; i < m_count; ++i) {
        // One bound channel is enough for m_hasItems; an unbound one still keeps its two bytes in
        // the message.
        if (m_channels[i].bind(table, type, channels[i], parent, process, m_items[i])) {
            m_hasItems = true;
        }
    }
}

VoDecEncoderBase::~VoDecEncoderBase() = default;

long VoDecEncoderBase::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    // Four channels need 1 + 2 * 4 = 9 bytes.
    const long needed = 1 + 2 * m_count;
    if (buffer == nullptr || length < needed) {
        DebugInfo::reportAssertValue(m_source, m_line, static_cast<std::int32_t>(length));
        return 0;
    }
    if (toBuffer) {
        buffer[0] = m_messageType;
        for (std::int32_t i = 0; i < m_count; ++i) {
            // Writes the low 16 bits of the item's raw value. After a read, setRaw() was given the
            // decoded value, not the sample that came in.
            zel::bytes::store16(buffer + 1 + 2 * i, static_cast<std::uint16_t>(m_items[i].getRaw()));
        }
        return needed;
    }
    for (std::int32_t i = 0; i < m_count; ++i) {
        // The type byte is not compared here, so the caller has to have matched the message
        // already.
        const std::uint16_t sample = zel::bytes::load16(buffer + 1 + 2 * i);
        m_items[i].setRaw(m_channels[i].decode(sample));
    }
    return needed;
}

void VoDecEncoderBase::update()
{
    for (std::int32_t i = 0; i < m_count; ++i) {
        m_items[i].update();
    }
}

void VoDecEncoderBase::onParameterChange(DbParamOrder& order)
{
    for (std::int32_t i = 0; i < m_count; ++i) {
        m_items[i].onParameterChange(order);
    }
}

void VoDecEncoderBase::setStatus(bool received)
{
    for (std::int32_t i = 0; i < m_count; ++i) {
        m_items[i].setStatus(received);
    }
}
