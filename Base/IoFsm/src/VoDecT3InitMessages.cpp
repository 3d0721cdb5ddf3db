#include "IoFsm/VoDecT3InitMessages.h"

#include <vector>

#include "Base/iomodules/DecT3Layout.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoIoT2InitMessages.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kDecT3InitSource = "VoDecT3Init";

IoSignalParent decT3Parent(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    return parent;
}

// The packing checks: the store direction with enough room.
bool decT3CanPack(unsigned char* buffer, long length, bool toBuffer, long needed, std::int32_t roomLine,
                  std::int32_t readLine)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(kDecT3InitSource, readLine);
        return false;
    }
    if (buffer == nullptr || length < needed) {
        DebugInfo::reportAssertValue(kDecT3InitSource, roomLine, static_cast<std::int32_t>(length));
        return false;
    }
    return true;
}

DecT3InitItem decT3Record(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber)
{
    DecT3InitItem record;
    table.findDecT3Init(net, moduleNumber, record);
    return record;
}

} // namespace

VoDecT3InitAin::VoDecT3InitAin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_used{}
{
    if (net != 0 && net != 1) {
        DebugInfo::reportAssertValue(kDecT3InitSource, 56, net);
        return;
    }
    for (std::int32_t unit : getIoT2UnitIndexes(net, master)) {
        const IoSignalParent parent = decT3Parent(table, net, moduleNumber, unit);
        for (int j = 0; j < kChannels; ++j) {
            const std::int32_t channel = dect3::kFirstAnalogChannel + j;
            m_used[j] = m_used[j] || table.hasPoint(VoDecT3AnalogIn, channel, parent) ||
                        table.hasPoint(VoDecT3LeverAxis, channel, parent);
        }
    }
}

long VoDecT3InitAin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT3CanPack(buffer, length, toBuffer, kLength, 75, 95)) {
        return 0;
    }
    buffer[0] = dect3::kAnalogEnablesMessage;
    buffer[1] = buffer[2] = buffer[3] = 0;
    for (int j = 0; j < kChannels; ++j) {
        if (m_used[j]) {
            setFrameBit(buffer, dect3::kFirstBit + j);
        }
    }
    return kLength;
}

VoDecT3InitDin::VoDecT3InitDin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                               std::uint8_t messageType)
    : m_messageType(messageType), m_count(dect3::kFirstSharedDigitalInput),
      m_firstChannel(dect3::kFirstDigitalInChannel), m_modes{}
{
    if (messageType != dect3::kFirstModesMessage && messageType != dect3::kSecondModesMessage) {
        DebugInfo::reportAssertValue(kDecT3InitSource, 131, messageType);
        m_messageType = dect3::kFirstModesMessage;
    }
    if (m_messageType == dect3::kSecondModesMessage) {
        m_count = dect3::kDigitalInputs - dect3::kFirstSharedDigitalInput;
        m_firstChannel = dect3::kSharedDigitalInChannel;
    }
    if (net != 0 && net != 1) {
        DebugInfo::reportAssertValue(kDecT3InitSource, 131, net);
        return;
    }
    for (std::int32_t unit : getIoT2UnitIndexes(net, master)) {
        evaluate(table, net, moduleNumber, unit);
    }
}

void VoDecT3InitDin::evaluate(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                              std::int32_t unit)
{
    const IoSignalParent parent = decT3Parent(table, net, moduleNumber, unit);
    for (int k = 0; k < m_count; ++k) {
        const std::int32_t channel = m_firstChannel + k;
        if (table.hasPoint(VoDecT3DigitalIn, channel, parent)) {
            if (m_modes[k] != 0 && m_modes[k] != 1) {
                DebugInfo::reportAssertValue(kDecT3InitSource, m_messageType == 1 ? 154 : 198, channel);
            } else {
                m_modes[k] = 1;
            }
        }
        const bool encoderChannel = m_messageType == 1 && (k == 1 || k == 6 || k == 20);
        if (encoderChannel && table.hasPoint(VoDecT3Encoder, channel, parent)) {
            if ((m_modes[k] != 0 && m_modes[k] != 2) || (m_modes[k + 1] != 0 && m_modes[k + 1] != 2)) {
                DebugInfo::reportAssertValue(kDecT3InitSource, 176, channel);
            } else {
                m_modes[k] = 2;
                m_modes[k + 1] = 2;
            }
        }
    }
}

long VoDecT3InitDin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    const long needed = getLength();
    if (!decT3CanPack(buffer, length, toBuffer, needed, 211, 234)) {
        return 0;
    }
    buffer[0] = m_messageType;
    for (long i = 1; i < needed; ++i) {
        buffer[i] = 0;
    }
    for (int k = 0; k < m_count; ++k) {
        putBitField(buffer, dect3::kFirstBit + 2 * k, 2, static_cast<std::uint32_t>(m_modes[k]) & 3U);
    }
    return needed;
}

VoDecT3InitKEYB::VoDecT3InitKEYB(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_keyboard(decT3Record(table, net, moduleNumber).m_lKeyboard)
{
}

long VoDecT3InitKEYB::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT3CanPack(buffer, length, toBuffer, kLength, 257, 270)) {
        return 0;
    }
    buffer[0] = dect3::kKeyboardMessage;
    buffer[1] = lowByte(m_keyboard);
    return kLength;
}

VoDecT3InitSend::VoDecT3InitSend(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    const DecT3InitItem record = decT3Record(table, net, moduleNumber);
    const std::int32_t send[7] = {record.m_lSend1, record.m_lSend2, record.m_lSend3, record.m_lSend4,
                                  record.m_lSend5, record.m_lSend6, record.m_lSend7};
    for (int i = 0; i < 7; ++i) {
        m_send[i] = send[i];
    }
}

long VoDecT3InitSend::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT3CanPack(buffer, length, toBuffer, kLength, 304, 321)) {
        return 0;
    }
    // The record's periods 1..5 are those of the digital inputs, the analog
    // groups, the keyboard, the encoders and the status, in byte order.
    buffer[0] = dect3::kPeriodsMessage;
    for (int i = 0; i < 7; ++i) {
        buffer[dect3::kFirstPeriodByte + i] = lowByte(m_send[i]);
    }
    return kLength;
}

VoDecT3InitSend2::VoDecT3InitSend2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    const DecT3InitItem record = decT3Record(table, net, moduleNumber);
    m_modes[0] = record.m_lSendMode1;
    m_modes[1] = record.m_lSendMode2;
    m_modes[2] = record.m_lSendMode3;
    m_modes[3] = record.m_lSendMode4;
}

long VoDecT3InitSend2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT3CanPack(buffer, length, toBuffer, kLength, 347, 361)) {
        return 0;
    }
    // The record's modes 1..4: the keyboard, the analog groups, the digital
    // inputs, the encoders and the status.
    buffer[0] = dect3::kModesMessage;
    buffer[dect3::kModesByte] = static_cast<unsigned char>(
        ((m_modes[0] & 3) << dect3::kKeyboardTiming.modeShift) | ((m_modes[1] & 3) << dect3::kAnalogInTiming.modeShift) |
        ((m_modes[2] & 3) << dect3::kDigitalInTiming.modeShift) | ((m_modes[3] & 3) << dect3::kEncoderTiming.modeShift));
    return kLength;
}

VoDecT3InitSync::VoDecT3InitSync(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    const DecT3InitItem record = decT3Record(table, net, moduleNumber);
    const std::int32_t sync[6] = {record.m_lSyncA1, record.m_lSyncA2, record.m_lSyncA3,
                                  record.m_lSyncB1, record.m_lSyncB2, record.m_lSyncB3};
    for (int i = 0; i < 6; ++i) {
        m_sync[i] = sync[i];
    }
}

long VoDecT3InitSync::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT3CanPack(buffer, length, toBuffer, kLength, 392, 409)) {
        return 0;
    }
    // Parameters 1, 4, 2, 5, 3, 6.
    const int order[6] = {0, 3, 1, 4, 2, 5};
    buffer[0] = dect3::kSyncMessage;
    for (int i = 0; i < 6; ++i) {
        buffer[1 + i] = lowByte(m_sync[order[i]]);
    }
    return kLength;
}

VoDecT3InitSync2::VoDecT3InitSync2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    const DecT3InitItem record = decT3Record(table, net, moduleNumber);
    m_sync2[0] = record.m_lSync2A;
    m_sync2[1] = record.m_lSync2B;
    m_sync2[2] = record.m_lSync2C;
}

long VoDecT3InitSync2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT3CanPack(buffer, length, toBuffer, kLength, 433, 446)) {
        return 0;
    }
    buffer[0] = dect3::kSecondSyncMessage;
    for (int i = 0; i < 3; ++i) {
        buffer[1 + i] = lowByte(m_sync2[i]);
    }
    return kLength;
}
