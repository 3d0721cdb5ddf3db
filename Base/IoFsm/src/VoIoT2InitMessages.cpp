#include "IoFsm/VoIoT2InitMessages.h"

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iotable/IIoTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelList.h"

namespace {
constexpr std::int32_t kIoT2CounterChannel = 106;
constexpr const char* kIoT2InitSource = "VoIoT2Init";

std::uint8_t lowByte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }
} // namespace

PDOBase::~PDOBase() = default;

std::vector<std::int32_t> getIoT2UnitIndexes(std::int32_t net, bool master)
{
    std::vector<std::int32_t> units;
    if (net == 1) {
        units.push_back(ModuleInfoProvider::instance()->getModuleInfo()->getModuleIndex());
    } else if (net == 0 && master) {
        ZelList<HwUnitNo> configured;
        SystemConfigurationProvider::instance()->getConfiguration().getConfiguredBoomUnits(configured);
        for (HwUnitNo unit : configured) {
            units.push_back(unit);
        }
    }
    return units;
}

VoIoT2InitSend::VoIoT2InitSend(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_send{50, 50, 50, 100, 100}, m_settings{2, 2, 2}, m_flag(false)
{
    IoT2InitItem init;
    if (table.findIoT2Init(net, moduleNumber, init)) {
        m_send[0] = init.m_lSend1;
        m_send[1] = init.m_lSend2;
        m_send[2] = init.m_lSend3;
        m_send[3] = init.m_lSend4;
        m_send[4] = init.m_lSend5;
        m_settings[0] = init.m_lSendModeA;
        m_settings[1] = init.m_lSendModeB;
        m_settings[2] = init.m_lSendModeC;
        m_flag = init.m_bInitFlag;
    }
    if (!m_flag) {
        m_flag = table.isCommonInitFlag();
    }
}

long VoIoT2InitSend::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(kIoT2InitSource, 865);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 846, static_cast<std::int32_t>(length));
        return 0;
    }
    buffer[0] = 3;
    buffer[1] = lowByte(m_send[1]);
    buffer[2] = lowByte(m_send[0]);
    buffer[3] = lowByte(m_send[2]);
    buffer[4] = lowByte(m_send[4]);
    buffer[5] = lowByte(m_send[3]);
    buffer[6] = static_cast<unsigned char>(((m_settings[0] & 3) << 4) | ((m_settings[1] & 3) << 2) |
                                           (m_settings[2] & 3) | (m_flag ? 0x80 : 0));
    return kLength;
}

VoIoT2InitSync::VoIoT2InitSync(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_sync{0, 1, 0, 1, 0, 1, 0}
{
    IoT2InitItem init;
    if (table.findIoT2Init(net, moduleNumber, init)) {
        const std::int32_t values[7] = {init.m_lSync1, init.m_lSync2, init.m_lSync3, init.m_lSync4,
                                        init.m_lSync5, init.m_lSync6, init.m_lSync7};
        for (int i = 0; i < 7; ++i) {
            m_sync[i] = values[i];
        }
    }
}

long VoIoT2InitSync::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(kIoT2InitSource, 1092);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 1075, static_cast<std::int32_t>(length));
        return 0;
    }
    buffer[0] = 6;
    for (int i = 0; i < 7; ++i) {
        buffer[1 + i] = lowByte(m_sync[i]);
    }
    return kLength;
}

VoIoT2InitIo4::VoIoT2InitIo4(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                             const std::vector<std::int32_t>& unitIndexes)
    : m_counterMode(2)
{
    if (net != 0 && net != 1) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 1311, net);
        return;
    }
    for (std::int32_t unit : unitIndexes) {
        IoSignalParent parent;
        table.setParentUnit(unit, parent);
        table.makeParent(net, moduleNumber, parent);
        if (table.hasPoint(VoIoT2Counter, kIoT2CounterChannel, parent)) {
            m_counterMode = 0;
            return;
        }
        if (table.hasPoint(VoIoT2FreqInput, kIoT2CounterChannel, parent)) {
            m_counterMode = 1;
            return;
        }
    }
}

long VoIoT2InitIo4::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(kIoT2InitSource, 1335);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 1321, static_cast<std::int32_t>(length));
        return 0;
    }
    buffer[0] = 8;
    buffer[1] = m_counterMode;
    return kLength;
}

namespace {
// The channels of analog pairs 1-6, first and second channel of each.
const std::int32_t kIoT2AnalogPairChannels[6][2] = {{23, 24}, {102, 103}, {104, 105}, {25, 26}, {126, 127}, {27, 28}};
} // namespace

VoIoT2InitAin::VoIoT2InitAin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                             const std::vector<std::int32_t>& unitIndexes, std::uint8_t messageNumber)
    : m_messageNumber(messageNumber), m_mode2{false, false, false, false, false, false},
      m_parameters{0, 0, 0, 0, 0, 0}
{
    std::int32_t firstPair = 0;
    if (messageNumber == 5) {
        firstPair = 3;
    } else if (messageNumber != 4) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 894, messageNumber);
    }
    if (net != 0 && net != 1) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 919, net);
        return;
    }
    for (std::int32_t unit : unitIndexes) {
        IoSignalParent parent;
        table.setParentUnit(unit, parent);
        table.makeParent(net, moduleNumber, parent);
        for (std::int32_t i = 0; i < 6; ++i) {
            const std::int32_t channel = kIoT2AnalogPairChannels[firstPair + i / 2][i % 2];
            const bool signal = table.hasPoint(VoIoT2AnalogIn10Bit, channel, parent) ||
                                table.hasPoint(VoIoT2AnalogIn12Bit, channel, parent);
            if (!signal) {
                continue;
            }
            const std::int32_t mode = table.getAnalogMode(channel, parent);
            bool mode2 = false;
            std::int32_t parameter = 0;
            if (mode == 1) {
                parameter = table.getModeParameter(mode, channel, parent);
            } else if (mode == 2) {
                mode2 = true;
                parameter = table.getModeParameter(mode, channel, parent);
                if (parameter >= 100) {
                    DebugInfo::reportAssertValue(kIoT2InitSource, 996, parameter);
                    parameter = 0;
                }
            } else {
                DebugInfo::reportAssertValue(kIoT2InitSource, 978, mode);
                DebugInfo::reportAssertValue(kIoT2InitSource, 1006, mode);
            }
            if (!m_mode2[i]) {
                m_mode2[i] = mode2;
            }
            if (m_parameters[i] == 0) {
                m_parameters[i] = parameter;
            }
        }
    }
}

long VoIoT2InitAin::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!toBuffer) {
        DebugInfo::reportAssert(kIoT2InitSource, 1040);
        return 0;
    }
    if (buffer == nullptr || length < kLength) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 1016, static_cast<std::int32_t>(length));
        return 0;
    }
    buffer[0] = m_messageNumber == 5 ? 5 : 4;
    buffer[1] = 0;
    for (std::int32_t i = 0; i < 6; ++i) {
        if (m_mode2[i]) {
            buffer[1] = static_cast<unsigned char>(buffer[1] | (1U << i));
        }
        buffer[2 + i] = lowByte(m_parameters[i]);
    }
    return kLength;
}
