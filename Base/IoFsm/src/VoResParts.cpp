/*
 * Converts between the resolver module's CAN frames and the items bound to the I/O table. The
 * receiving parts decode a frame into their items, the two init parts fill one, and a serialize
 * that refuses its frame returns 0. The fifth resolver and the encoder exclude each other, and a
 * configured encoder wins; VoResResolver and VoResInit both apply this rule and have to agree on
 * it.
 */
#include "IoFsm/VoResParts.h"

#include "Base/ModuleStatusItems.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/ResolverLayout.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoItemArrays.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr std::int32_t kResHalfRange = 18000;

} // namespace

VoResStatus::VoResStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoStatusParts({resolver::kStatusItems[0], resolver::kStatusItems[1]}, net, moduleNumber, database)
{
}

long VoResStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert("VoResStatus", 56);
        return 0;
    }
    // Both lengths carry three bytes for the first part. Length 7 only widens the second part from
    // three bytes to four.
    if (buffer == nullptr || (length != 6 && length != 7)) {
        DebugInfo::reportAssertValue("VoResStatus", 63, static_cast<std::int32_t>(length));
        return 0;
    }
    // The first status part in bytes 0..2, the second in the rest.
    m_statusPart1 = littleEndianValue(buffer, 3);
    m_statusPart2 = littleEndianValue(buffer + 3, static_cast<int>(length) - 3);
    write();
    return length;
}

VoResResolver::VoResResolver(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                             const ProcessIdent& process, DataBaseAccess database)
    : m_items(voitems::make<AinItem, kChannels>(database)),
      m_used{false, false, false, false, false}
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < kChannels; ++i) {
        const std::int32_t channel = resolver::kFirstResolverChannel + i;
        // A channel without a bound input keeps m_used false and skips the range setup.
        if (!voBindAnalogInput(table, VoReResolver, channel, parent, process, m_items[i])) {
            continue;
        }
        m_items[i].setHalfRange(kResHalfRange);
        ResolverInitItem range;
        // The asymmetric wrap needs an init record for this very channel with m_bNoWrap clear.
        // Otherwise the item has just the half range set above.
        if (table.findResolverInit(net, moduleNumber, range, channel) && !range.m_bNoWrap) {
            m_items[i].setAsymmetricWrap(range.m_lWrapThreshold, range.m_lWrapRange);
        }
        m_used[i] = true;
    }
    AnalogInputDbTableItem encoder;
    // A configured encoder takes the fifth resolver's place. The item stays bound, but isUsed(4)
    // no longer reports it, and VoResolver chooses the decoder of the second frame by that.
    if (table.findAnalogInput(VoReEncoder, resolver::kEncoderChannel, encoder, parent)) {
        m_used[kChannels - 1] = false;
    }
}

long VoResResolver::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voTakesFrame({"VoResResolver", 127, 67, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    // This frame carries kFrameResolvers channels of two bytes each, so channel 3 is read from
    // byte 6. The fifth channel comes in another frame, through unpackFifth.
    for (int i = 0; i < resolver::kFrameResolvers; ++i) {
        m_items[i].setRaw(resolver::word16(buffer, 2 * i));
        m_items[i].update();
    }
    return kLength;
}

bool VoResResolver::unpackFifth(const unsigned char* buffer, long length)
{
    // The length is checked before the fifth word is read, and a refused frame leaves the item at
    // its previous value.
    if (buffer == nullptr || length < resolver::kEncoderLength) {
        DebugInfo::reportAssertValue("VoResResolver", 121, static_cast<std::int32_t>(length));
        return false;
    }
    m_items[kChannels - 1].setRaw(resolver::word16(buffer, resolver::kFifthResolverByte));
    m_items[kChannels - 1].update();
    return true;
}

void VoResResolver::onParameterChange(DbParamOrder& order)
{
    for (AinItem& item : m_items) {
        item.onParameterChange(order);
    }
}

VoResEncoder::VoResEncoder(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : m_item(database), m_count(), m_used(false)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    // The counter is bound together with the item because each sample passes through
    // m_count.decode before the item takes it as its raw value.
    m_used = m_count.bind(table, VoReEncoder, resolver::kEncoderChannel, parent, process, m_item);
}

long VoResEncoder::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer || buffer == nullptr || length < 2) {
        DebugInfo::reportAssertValue("VoResEncoder", 57, static_cast<std::int32_t>(length));
        return 0;
    }
    // The cast keeps the low 16 bits as an unsigned count: a word of -1 would reach decode as
    // 65535.
    const std::uint16_t sample = static_cast<std::uint16_t>(resolver::word16(buffer, resolver::kEncoderByte));
    m_item.setRaw(m_count.decode(sample));
    m_item.update();
    return 2;
}

VoResAin::VoResAin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table, const ProcessIdent& process,
                   DataBaseAccess database)
    : VoSplitTenBitInputs({"VoResAin", -1, 48, resolver::kAnalogInLength},
                          [](int i) { return VoInputPoint{VoReAnalogIn, resolver::kFirstAnalogChannel + i}; }, table,
                          net, moduleNumber, process, database)
{
}

VoResInit::VoResInit(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_resolverUsed{false, false, false, false, false}, m_analogUsed{false, false, false, false, false, false},
      m_encoderUsed(false), m_flag(false)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < 5; ++i) {
        m_resolverUsed[i] = table.hasPoint(VoReResolver, resolver::kFirstResolverChannel + i, parent);
    }
    for (int i = 0; i < 6; ++i) {
        m_analogUsed[i] = table.hasPoint(VoReAnalogIn, resolver::kFirstAnalogChannel + i, parent);
    }
    m_encoderUsed = table.hasPoint(VoReEncoder, resolver::kEncoderChannel, parent);
    // Same precedence as in VoResResolver. If the two differed, the module would be configured for
    // another input than the one decoded here.
    if (m_encoderUsed) {
        m_resolverUsed[4] = false;
    }
    ResolverInitItem init;
    // The record of channel 0 speaks for the whole module. The common flag is asked only while
    // m_flag is still false, so either source can set it and neither can clear it.
    if (table.findResolverInit(net, moduleNumber, init, 0)) {
        m_flag = init.m_bInitFlag;
    }
    if (!m_flag) {
        m_flag = table.isCommonInitFlag();
    }
}

long VoResInit::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoResInit", 102, 69, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    // The four two-bit settings are 2, the four values 0 and the fifth
    // 1000, sent divided by 10.
    std::uint8_t resolvers = m_flag ? 0x80 : 0;
    // Bits 0 to 4 mark the used resolvers and bit 7 carries m_flag: the flag with resolvers 0 and
    // 2 gives 0x85.
    for (int i = 0; i < 5; ++i) {
        resolvers = static_cast<std::uint8_t>(resolvers | (m_resolverUsed[i] ? 1U << i : 0U));
    }
    std::uint8_t analog = m_encoderUsed ? 0x40 : 0;
    // Bits 0 to 5 mark the analog inputs and bit 6 the encoder: the encoder with inputs 0 and 1
    // gives 0x43.
    for (int i = 0; i < 6; ++i) {
        analog = static_cast<std::uint8_t>(analog | (m_analogUsed[i] ? 1U << i : 0U));
    }
    // 0xAA is binary 10 four times over, one pair for each two-bit setting. Divided by 10, the
    // last value is 100 and fits its byte, which 1000 would not.
    const unsigned char bytes[kLength] = {resolvers, analog, 0xAA, 0, 0, 0, 0, 1000 / 10};
    for (long i = 0; i < kLength; ++i) {
        buffer[i] = bytes[i];
    }
    return kLength;
}

long VoResInitSync::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoResInit", 140, 124, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    // Even bytes become 0 and odd bytes 1, so the frame begins 0, 1, 0, 1.
    for (long i = 0; i < kLength; ++i) {
        buffer[i] = static_cast<unsigned char>(i % 2);
    }
    return kLength;
}
