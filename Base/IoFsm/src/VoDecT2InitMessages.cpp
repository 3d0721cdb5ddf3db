#include "IoFsm/VoDecT2InitMessages.h"

#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "Base/iotable/ModuleInitItems.h"
#include "IoFsm/VoIoT2InitMessages.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

constexpr const char* kDecT2InitSource = "VoDecT2Init";

IoSignalParent decT2Parent(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber, std::int32_t unit)
{
    IoSignalParent parent;
    table.setParentUnit(unit, parent);
    table.makeParent(net, moduleNumber, parent);
    return parent;
}

bool decT2CanPack(unsigned char* buffer, long length, bool toBuffer, long needed, std::int32_t roomLine,
                  std::int32_t readLine)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(kDecT2InitSource, readLine);
        return false;
    }
    if (buffer == nullptr || length < needed) {
        DebugInfo::reportAssertValue(kDecT2InitSource, roomLine, static_cast<std::int32_t>(length));
        return false;
    }
    return true;
}

DecT2InitItem decT2Record(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber)
{
    DecT2InitItem record;
    table.findDecT2Init(net, moduleNumber, record);
    return record;
}

// Nets 0 and 1 only; another is a failed check at the line.
bool decT2NetOk(std::int32_t net, std::int32_t line)
{
    if (net != 0 && net != 1) {
        DebugInfo::reportAssertValue(kDecT2InitSource, line, net);
        return false;
    }
    return true;
}

} // namespace

VoDecT2InitAin::VoDecT2InitAin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_used{}
{
    if (!decT2NetOk(net, 58)) {
        return;
    }
    for (std::int32_t unit : getIoT2UnitIndexes(net, master)) {
        const IoSignalParent parent = decT2Parent(table, net, moduleNumber, unit);
        for (int j = 0; j < dect2::kAnalogGroups * dect2::kGroupInputs; ++j) {
            const std::int32_t channel = dect2::kFirstAnalogChannel + j;
            m_used[j] = m_used[j] || table.hasPoint(VoDecT2AnalogIn, channel, parent) ||
                        table.hasPoint(VoDecT2LeverAxis, channel, parent);
        }
    }
}

long VoDecT2InitAin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT2CanPack(buffer, length, toBuffer, kLength, 77, 98)) {
        return 0;
    }
    buffer[0] = dect2::kAnalogEnablesMessage;
    buffer[1] = 0;
    buffer[2] = 0;
    for (int j = 0; j < 10; ++j) {
        if (m_used[j]) {
            buffer[1 + j / 8] = static_cast<unsigned char>(buffer[1 + j / 8] | (1U << (j % 8)));
        }
    }
    return kLength;
}

VoDecT2InitDin::VoDecT2InitDin(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_modes{}
{
    if (!decT2NetOk(net, 138)) {
        return;
    }
    for (std::int32_t unit : getIoT2UnitIndexes(net, master)) {
        evaluate(table, net, moduleNumber, unit);
    }
}

void VoDecT2InitDin::evaluate(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                              std::int32_t unit)
{
    const IoSignalParent parent = decT2Parent(table, net, moduleNumber, unit);
    for (int i = 0; i < dect2::kPins; ++i) {
        const std::int32_t channel = dect2::digitalInputChannel(i);
        std::uint8_t& code = m_modes[i];
        if (table.hasPoint(VoDecT2DigitalIn, channel, parent)) {
            if (code != 0 && code != 1) {
                DebugInfo::reportAssertValue(kDecT2InitSource, 159, channel);
            } else {
                code = 1;
            }
        }
        if (table.hasPoint(VoDecT2CounterIn, channel, parent)) {
            if (i >= 6 && i <= 9) {
                code = 0;
                DebugInfo::reportAssertValue(kDecT2InitSource, 182, channel);
            } else if (code != 0 && code != 2) {
                DebugInfo::reportAssertValue(kDecT2InitSource, 176, channel);
            } else {
                code = 2;
            }
        }
        if (table.hasPoint(VoDecT2Timer, channel, parent)) {
            if (i < 10) {
                code = 0;
                DebugInfo::reportAssertValue(kDecT2InitSource, 203, channel);
            } else {
                if (code != 0 && code != 3) {
                    DebugInfo::reportAssertValue(kDecT2InitSource, 196, channel);
                } else {
                    code = 3;
                }
                DebugInfo::reportAssertValue(kDecT2InitSource, 198, channel);
            }
        }
        if (table.hasPoint(VoDecT2Encoder, channel, parent)) {
            if (i >= 6 && i <= 9) {
                code = 0;
                DebugInfo::reportAssertValue(kDecT2InitSource, 230, channel);
            } else if (code != 0 && code != 4) {
                DebugInfo::reportAssertValue(kDecT2InitSource, 224, channel);
            } else {
                code = 4;
                if (i % 2 == 0) {
                    m_modes[i + 1] = 4;
                }
            }
        }
    }
}

long VoDecT2InitDin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT2CanPack(buffer, length, toBuffer, kLength, 240, 256)) {
        return 0;
    }
    buffer[0] = dect2::kPinModesMessage;
    for (int k = 0; k < 6; ++k) {
        buffer[1 + k] = static_cast<unsigned char>((m_modes[2 * k] & 0x0F) | ((m_modes[2 * k + 1] & 0x0F) << 4));
    }
    return kLength;
}

VoDecT2InitKEYB::VoDecT2InitKEYB(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table)
    : m_keyboard(decT2Record(table, net, moduleNumber).m_lKeyboard), m_keys{}
{
    if (!decT2NetOk(net, 295)) {
        return;
    }
    bool anyKey = false;
    for (std::int32_t unit : getIoT2UnitIndexes(net, master)) {
        const IoSignalParent parent = decT2Parent(table, net, moduleNumber, unit);
        for (int i = 0; i < 5; ++i) {
            m_keys[i] = m_keys[i] || table.hasPoint(VoDecT2DigitalIn, dect2::digitalInputChannel(dect2::kPins + i), parent);
            anyKey = anyKey || m_keys[i];
        }
    }
    if (m_keyboard != 0 && anyKey) {
        DebugInfo::reportAssertValue(kDecT2InitSource, 305, m_keyboard);
    }
}

long VoDecT2InitKEYB::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT2CanPack(buffer, length, toBuffer, kLength, 330, 350)) {
        return 0;
    }
    buffer[0] = dect2::kKeyboardMessage;
    buffer[1] = lowByte(m_keyboard);
    buffer[2] = 0;
    for (int i = 0; i < 5; ++i) {
        buffer[2] = static_cast<unsigned char>(buffer[2] | (m_keys[i] ? 1U << i : 0U));
    }
    return kLength;
}

VoDecT2InitDout::VoDecT2InitDout(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_modes{}, m_parameters{}
{
    const DecT2InitItem record = decT2Record(table, net, moduleNumber);
    m_parameters[0] = record.m_lOut1Param;
    m_parameters[1] = record.m_lOut2Param;
    m_parameters[2] = record.m_lOut3Param;
    const IoSignalParent parent =
        decT2Parent(table, net, moduleNumber, ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex());
    for (int i = 0; i < 3; ++i) {
        const std::int32_t channel = dect2::kAnalogOutChannels[i];
        m_modes[i] = table.hasPoint(VoDecT2PWM, channel, parent)          ? 3
                     : table.hasPoint(VoDecT2Freq, channel, parent)       ? 2
                     : table.hasPoint(VoDecT2DigitalOut, channel, parent) ? 1
                                                                          : 0;
    }
}

long VoDecT2InitDout::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT2CanPack(buffer, length, toBuffer, kLength, 406, 423)) {
        return 0;
    }
    buffer[0] = dect2::kOutputModesMessage;
    buffer[1] = static_cast<unsigned char>(m_modes[0] | (m_modes[1] << 2) | (m_modes[2] << 4));
    for (int i = 0; i < 3; ++i) {
        buffer[2 + 2 * i] = lowByte(m_parameters[i]);
        buffer[3 + 2 * i] = lowByte(m_parameters[i] >> 8);
    }
    return kLength;
}

VoDecT2InitSend::VoDecT2InitSend(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    const DecT2InitItem record = decT2Record(table, net, moduleNumber);
    const std::int32_t send[7] = {record.m_lSend1, record.m_lSend2, record.m_lSend3, record.m_lSend4,
                                  record.m_lSend5, record.m_lSend6, record.m_lSend7};
    for (int i = 0; i < 7; ++i) {
        m_send[i] = send[i];
    }
}

long VoDecT2InitSend::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT2CanPack(buffer, length, toBuffer, kLength, 456, 473)) {
        return 0;
    }
    // The record's periods 1..5 are those of the digital inputs, the analog
    // groups, the keyboard, the counters and encoders and the status, in
    // byte order.
    buffer[0] = dect2::kPeriodsMessage;
    for (int i = 0; i < 7; ++i) {
        buffer[dect2::kFirstPeriodByte + i] = lowByte(m_send[i]);
    }
    return kLength;
}

VoDecT2InitSend2::VoDecT2InitSend2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    const DecT2InitItem record = decT2Record(table, net, moduleNumber);
    m_modes[0] = record.m_lSendMode1;
    m_modes[1] = record.m_lSendMode2;
    m_modes[2] = record.m_lSendMode3;
    m_modes[3] = record.m_lSendMode4;
    m_modes[4] = record.m_lSendMode5;
    m_flag = record.m_bInitFlag || table.isCommonInitFlag();
}

long VoDecT2InitSend2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT2CanPack(buffer, length, toBuffer, kLength, 506, 523)) {
        return 0;
    }
    // The record's modes 1..5: the counters and encoders, the keyboard, the
    // analog groups, the digital inputs and the status.
    const InputTiming* kinds[5] = {&dect2::kPinValuesTiming, &dect2::kKeyboardTiming, &dect2::kAnalogInTiming,
                                     &dect2::kDigitalInTiming, &dect2::kStatusTiming};
    buffer[0] = dect2::kModesMessage;
    buffer[1] = 0;
    buffer[2] = m_flag ? 0x80 : 0;
    for (int i = 0; i < 5; ++i) {
        buffer[kinds[i]->modeByte] =
            static_cast<unsigned char>(buffer[kinds[i]->modeByte] | ((m_modes[i] & 3) << kinds[i]->modeShift));
    }
    return kLength;
}

VoDecT2InitSync::VoDecT2InitSync(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    const DecT2InitItem record = decT2Record(table, net, moduleNumber);
    const std::int32_t sync[6] = {record.m_lSyncA1, record.m_lSyncA2, record.m_lSyncA3,
                                  record.m_lSyncB1, record.m_lSyncB2, record.m_lSyncB3};
    for (int i = 0; i < 6; ++i) {
        m_sync[i] = sync[i];
    }
}

long VoDecT2InitSync::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT2CanPack(buffer, length, toBuffer, kLength, 554, 571)) {
        return 0;
    }
    // Parameters 1, 4, 2, 5, 3, 6.
    const int order[6] = {0, 3, 1, 4, 2, 5};
    buffer[0] = dect2::kSyncMessage;
    for (int i = 0; i < 6; ++i) {
        buffer[1 + i] = lowByte(m_sync[order[i]]);
    }
    return kLength;
}

VoDecT2InitSync2::VoDecT2InitSync2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
{
    const DecT2InitItem record = decT2Record(table, net, moduleNumber);
    m_sync2[0] = record.m_lSync2A;
    m_sync2[1] = record.m_lSync2B;
    m_sync2[2] = record.m_lSync2C;
    m_sync2[3] = record.m_lSync2D;
    m_sync2[4] = record.m_lSync2E;
}

long VoDecT2InitSync2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!decT2CanPack(buffer, length, toBuffer, kLength, 599, 614)) {
        return 0;
    }
    // Parameters 1, 3, 2, 4, 5.
    const int order[5] = {0, 2, 1, 3, 4};
    buffer[0] = dect2::kSecondSyncMessage;
    for (int i = 0; i < 5; ++i) {
        buffer[1 + i] = lowByte(m_sync2[order[i]]);
    }
    return kLength;
}
