#include "IoFsm/VoIoT2InitMessages.h"

#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoT2Layout.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/DebugInfo.h"

namespace {
constexpr const char* kIoT2InitSource = "VoIoT2Init";

// Whether the channel carries an analog input, 10- or 12-bit.
bool hasIoT2AnalogIn(zel::io::IIoTable& table, std::int32_t channel, const IoSignalParent& parent)
{
    return table.hasPoint(VoIoT2AnalogIn10Bit, channel, parent) || table.hasPoint(VoIoT2AnalogIn12Bit, channel, parent);
}
} // namespace

PDOBase::~PDOBase() = default;

VoIoT2InitSend::VoIoT2InitSend(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_send{50, 50, 50, 100, 100}, m_settings{2, 2, 2}, m_flag(false)
{
    IoT2InitItem init;
    if (table.initRecords().find(net, moduleNumber, init)) {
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
    if (!voFillsFrame({kIoT2InitSource, 865, 846, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = iot2::kTimingCommand;
    buffer[iot2::kDigitalInTiming.periodByte] = lowByte(m_send[1]);
    buffer[iot2::kAnalogInTiming.periodByte] = lowByte(m_send[0]);
    buffer[iot2::kStatusTiming.periodByte] = lowByte(m_send[2]);
    buffer[4] = lowByte(m_send[4]);
    buffer[5] = lowByte(m_send[3]);
    buffer[6] = m_flag ? 0x80 : 0;
    putInputMode(buffer, iot2::kStatusTiming, m_settings[0]);
    putInputMode(buffer, iot2::kAnalogInTiming, m_settings[1]);
    putInputMode(buffer, iot2::kDigitalInTiming, m_settings[2]);
    return kLength;
}

VoIoT2InitSync::VoIoT2InitSync(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_sync{0, 1, 0, 1, 0, 1, 0}
{
    IoT2InitItem init;
    if (table.initRecords().find(net, moduleNumber, init)) {
        const std::int32_t values[7] = {init.m_lSync1, init.m_lSync2, init.m_lSync3, init.m_lSync4,
                                        init.m_lSync5, init.m_lSync6, init.m_lSync7};
        for (int i = 0; i < 7; ++i) {
            m_sync[i] = values[i];
        }
    }
}

long VoIoT2InitSync::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({kIoT2InitSource, 1092, 1075, kLength}, buffer, length, toBuffer)) {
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
    if (!voNetOk(kIoT2InitSource, 1311, net)) {
        return;
    }
    for (std::int32_t unit : unitIndexes) {
        const IoSignalParent parent = voIoParent(table, unit, net, moduleNumber);
        if (table.hasPoint(VoIoT2Counter, iot2::kCounterChannel, parent)) {
            m_counterMode = 0;
            return;
        }
        if (table.hasPoint(VoIoT2FreqInput, iot2::kCounterChannel, parent)) {
            m_counterMode = 1;
            return;
        }
    }
}

long VoIoT2InitIo4::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({kIoT2InitSource, 1335, 1321, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = iot2::kEncoderCommand;
    buffer[1] = m_counterMode;
    return kLength;
}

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
    if (!voNetOk(kIoT2InitSource, 919, net)) {
        return;
    }
    for (std::int32_t unit : unitIndexes) {
        const IoSignalParent parent = voIoParent(table, unit, net, moduleNumber);
        for (std::int32_t i = 0; i < 6; ++i) {
            const std::int32_t channel = iot2::kAnalogChannels[2 * firstPair + i];
            if (!hasIoT2AnalogIn(table, channel, parent)) {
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
    if (!voFillsFrame({kIoT2InitSource, 1040, 1016, kLength}, buffer, length, toBuffer)) {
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

namespace {
// Merges a pin's mode: 0 takes the new one, an equal one stays, another
// nonzero one stays with a failed check at the line.
void mergeIoT2Pin(std::int32_t& pin, std::int32_t mode, std::int32_t line)
{
    if (mode == 0 || pin == mode) {
        return;
    }
    if (pin == 0) {
        pin = mode;
        return;
    }
    DebugInfo::reportAssertValue(kIoT2InitSource, line, mode);
}

bool hasIoT2Option65(zel::io::IIoTable& table, IoType type, std::int32_t channel, const IoSignalParent& parent)
{
    BitMask128 options;
    return table.getChannelOptions(type, channel, options, parent) && (options.getWord(2) & 2U) != 0;
}

// A pin pair's option flag: both pins have option 65, or the pair's only
// output has it.
bool ioT2PairOption(bool optionA, bool optionB, bool outputA, bool outputB)
{
    return (optionA && optionB) || (optionA && !outputB) || (optionB && !outputA);
}

// Bits 3 and 2: pin B and pin A configured; bits 0-1 the mode (of pin A
// when it has one; of both pins or'ed for the high nibble of a pair byte).
unsigned char ioT2Nibble(std::int32_t a, std::int32_t b, bool high)
{
    const std::int32_t mode = high ? (a | b) : (a != 0 ? a : b);
    return static_cast<unsigned char>((b != 0 ? 8 : 0) | (a != 0 ? 4 : 0) | (mode & 3));
}
} // namespace

VoIoT2InitDIOP::VoIoT2InitDIOP(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                               const std::vector<std::int32_t>& unitIndexes, std::uint8_t messageNumber)
    : m_messageNumber(messageNumber == 2 ? 2 : 1), m_firstChannel(messageNumber == 2 ? 4 : 0), m_pinA{0, 0, 0, 0},
      m_pinB{0, 0, 0, 0}, m_option{false, false, false, false}, m_firstKind(-1), m_kind(-1), m_groupValue(-1),
      m_groupByte(10)
{
    if (!voNetOk(kIoT2InitSource, 479, net)) {
        return;
    }
    for (std::int32_t unit : unitIndexes) {
        evaluate(net, moduleNumber, table, unit);
    }
    IoT2InitItem init;
    if (table.initRecords().find(net, moduleNumber, init)) {
        m_groupValue = m_messageNumber == 1 ? init.m_lDiop1Value : init.m_lDiop2Value;
        m_groupByte = m_messageNumber == 1 ? init.m_cDiop1Byte : init.m_cDiop2Byte;
    }
    if (m_groupValue < 0) {
        m_groupValue = m_kind == 0 ? 24 : 3;
    } else if (m_groupValue >= 256) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 559, m_groupValue);
        m_groupValue = 255;
    }
}

void VoIoT2InitDIOP::noteKind(std::int32_t kind, std::int32_t& mode)
{
    m_kind = kind;
    if (m_firstKind < 0) {
        m_firstKind = kind;
    } else if (kind != m_firstKind) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 690, kind);
        mode = 0;
    }
}

void VoIoT2InitDIOP::evaluate(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                              std::int32_t unit)
{
    const IoSignalParent parent = voIoParent(table, unit, net, moduleNumber);
    for (std::int32_t c = 0; c < 4; ++c) {
        const std::int32_t channel = m_firstChannel + c;
        const std::int32_t both = iot2::kPwmOutputs[channel].both;
        std::int32_t mode = 0;
        IoType doubleType = IO_TYPE_NONE;
        if (table.hasPoint(VoIoT2PWMDouble, both, parent)) {
            mode = 3;
            doubleType = VoIoT2PWMDouble;
            noteKind(0, mode);
        } else if (table.hasPoint(VoIoT2DigOutAsAnalog, both, parent) ||
                   table.hasPoint(VoIoT2TruePWMDouble, both, parent)) {
            mode = 3;
            doubleType = table.hasPoint(VoIoT2TruePWMDouble, both, parent) ? VoIoT2TruePWMDouble : IO_TYPE_NONE;
            noteKind(1, mode);
        } else if (table.hasPoint(VoIoT2RegRefPWMDouble, both, parent)) {
            mode = 4;
            doubleType = VoIoT2RegRefPWMDouble;
            noteKind(0, mode);
        } else if (table.hasPoint(VoIoT2RegRefTruePWMDouble, both, parent)) {
            mode = 4;
            doubleType = VoIoT2RegRefTruePWMDouble;
            noteKind(1, mode);
        }
        mergeIoT2Pin(m_pinA[c], mode, 498);
        mergeIoT2Pin(m_pinB[c], mode, 503);

        bool outputA = false;
        bool outputB = false;
        bool optionA = false;
        bool optionB = false;
        if (mode != 3 && mode != 4) {
            const std::int32_t pins[2] = {iot2::kPwmOutputs[channel].pinA, iot2::kPwmOutputs[channel].pinB};
            for (std::int32_t p = 0; p < 2; ++p) {
                std::int32_t pinMode = 0;
                bool output = false;
                bool option = false;
                if (table.hasPoint(VoIoT2DigitalIn, pins[p], parent)) {
                    pinMode = 1;
                } else if (table.hasPoint(VoIoT2DigitalOut, pins[p], parent)) {
                    pinMode = 2;
                    output = true;
                    option = hasIoT2Option65(table, VoIoT2DigitalOut, pins[p], parent);
                } else if (table.hasPoint(VoIoT2PWMSingle, pins[p], parent)) {
                    pinMode = 3;
                    output = true;
                    option = hasIoT2Option65(table, VoIoT2PWMSingle, pins[p], parent);
                    noteKind(0, pinMode);
                } else if (table.hasPoint(VoIoT2TruePWMSingle, pins[p], parent)) {
                    pinMode = 3;
                    output = true;
                    option = hasIoT2Option65(table, VoIoT2TruePWMSingle, pins[p], parent);
                    noteKind(1, pinMode);
                }
                mergeIoT2Pin(p == 0 ? m_pinA[c] : m_pinB[c], pinMode, p == 0 ? 511 : 517);
                (p == 0 ? outputA : outputB) = output;
                (p == 0 ? optionA : optionB) = option;
            }
        }
        if (m_pinA[c] != 0 && m_pinB[c] != 0 && m_pinA[c] != m_pinB[c]) {
            DebugInfo::reportAssertValue(kIoT2InitSource, 526, channel + 1);
            m_pinA[c] = 0;
            m_pinB[c] = 0;
        }
        if (doubleType != IO_TYPE_NONE) {
            m_option[c] = hasIoT2Option65(table, doubleType, both, parent);
        } else {
            m_option[c] = ioT2PairOption(optionA, optionB, outputA, outputB);
        }
    }
}

long VoIoT2InitDIOP::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({kIoT2InitSource, 804, 705, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    unsigned char nibbles[4] = {};
    unsigned char regRef = 0;
    unsigned char options = 0;
    for (std::int32_t c = 0; c < 4; ++c) {
        nibbles[c] = ioT2Nibble(m_pinA[c], m_pinB[c], false);
        if ((m_pinA[c] != 0 ? m_pinA[c] : m_pinB[c]) == 4) { // a RegRef PWM pair
            regRef = static_cast<unsigned char>(regRef | (1U << c));
        }
        if (m_option[c]) {
            options = static_cast<unsigned char>(options | (1U << c));
        }
    }
    buffer[0] = m_messageNumber;
    buffer[1] = static_cast<unsigned char>((nibbles[1] << 4) | nibbles[0]);
    buffer[2] = static_cast<unsigned char>((nibbles[3] << 4) | nibbles[2]);
    buffer[3] = static_cast<unsigned char>((m_kind == 1 ? 1 : 0) | (regRef << 1));
    buffer[4] = static_cast<unsigned char>(m_groupValue);
    buffer[5] = m_groupByte;
    buffer[6] = options;
    return kLength;
}

namespace {
// The mode a low-side pin channel or encoder channel asks for.
std::int32_t lowSideIoT2Mode(zel::io::IIoTable& table, std::int32_t channel, bool encoder,
                             const IoSignalParent& parent)
{
    if (table.hasPoint(VoIoT2DigitalIn, channel, parent) || table.hasPoint(VoIoT2DigitalOut, channel, parent)) {
        DebugInfo::reportAssertValue(kIoT2InitSource, 234, channel);
        return 0;
    }
    if (table.hasPoint(VoIoT2DigitalInLowSideSensor, channel, parent)) {
        if (encoder) {
            DebugInfo::reportAssertValue(kIoT2InitSource, 213, channel);
            return 0;
        }
        return 1;
    }
    if (table.hasPoint(VoIoT2DigitalOutSinking, channel, parent)) {
        if (encoder) {
            DebugInfo::reportAssertValue(kIoT2InitSource, 224, channel);
            return 0;
        }
        return 2;
    }
    if (table.hasPoint(VoIoT2Encoder, channel, parent)) {
        if (!encoder) {
            DebugInfo::reportAssertValue(kIoT2InitSource, 231, channel);
            return 0;
        }
        return 3;
    }
    return 0;
}

// Clears both pins of a pair configured with different modes.
void clearIoT2Conflict(std::int32_t& a, std::int32_t& b, std::int32_t line)
{
    if (a != 0 && b != 0 && a != b) {
        DebugInfo::reportAssertFormatted(kIoT2InitSource, line, "%d %d", a, b);
        a = 0;
        b = 0;
    }
}
} // namespace

VoIoT2InitIo1::VoIoT2InitIo1(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                             const std::vector<std::int32_t>& unitIndexes)
    : m_analogUsed{}, m_lowSideA{0, 0}, m_lowSideB{0, 0}, m_dioA{}, m_dioB{}, m_outputA{}, m_outputB{},
      m_option65A{}, m_option65B{}
{
    if (!voNetOk(kIoT2InitSource, 58, net)) {
        return;
    }
    for (std::int32_t unit : unitIndexes) {
        evaluate(net, moduleNumber, table, unit);
    }
}

void VoIoT2InitIo1::evaluate(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                             std::int32_t unit)
{
    const IoSignalParent parent = voIoParent(table, unit, net, moduleNumber);
    for (std::int32_t pair = 0; pair < 6; ++pair) {
        for (std::int32_t k = 0; k < 2; ++k) {
            const std::int32_t channel = iot2::kAnalogChannels[2 * pair + k];
            m_analogUsed[pair][k] = m_analogUsed[pair][k] || hasIoT2AnalogIn(table, channel, parent);
        }
    }
    for (std::int32_t pair = 0; pair < 2; ++pair) {
        if (lowSideIoT2Mode(table, iot2::kEncoderChannels[pair], true, parent) == 3) {
            if ((m_lowSideA[pair] != 0 && m_lowSideA[pair] != 3) || (m_lowSideB[pair] != 0 && m_lowSideB[pair] != 3)) {
                DebugInfo::reportAssertValue(kIoT2InitSource, 108, pair + 1);
            } else {
                m_lowSideA[pair] = 3;
                m_lowSideB[pair] = 3;
            }
        }
        mergeIoT2Pin(m_lowSideA[pair], lowSideIoT2Mode(table, iot2::kLowSidePairs[pair][0], false, parent), 115);
        mergeIoT2Pin(m_lowSideB[pair], lowSideIoT2Mode(table, iot2::kLowSidePairs[pair][1], false, parent), 121);
        clearIoT2Conflict(m_lowSideA[pair], m_lowSideB[pair], 129);
    }
    for (std::int32_t pair = 0; pair < 5; ++pair) {
        const std::int32_t* pins = iot2::kDioPairs[pair];
        for (std::int32_t p = 0; p < 2; ++p) {
            std::int32_t mode = 0;
            if (table.hasPoint(VoIoT2DigitalInLowSideSensor, pins[p], parent) ||
                table.hasPoint(VoIoT2DigitalOutSinking, pins[p], parent)) {
                DebugInfo::reportAssertValue(kIoT2InitSource, 248, pins[p]);
            } else if (table.hasPoint(VoIoT2DigitalIn, pins[p], parent)) {
                mode = 1;
            } else if (table.hasPoint(VoIoT2DigitalOut, pins[p], parent)) {
                mode = 2;
                (p == 0 ? m_outputA : m_outputB)[pair] = true;
                bool& option = (p == 0 ? m_option65A : m_option65B)[pair];
                option = option || hasIoT2Option65(table, VoIoT2DigitalOut, pins[p], parent);
            }
            mergeIoT2Pin(p == 0 ? m_dioA[pair] : m_dioB[pair], mode, p == 0 ? 140 : 146);
        }
        clearIoT2Conflict(m_dioA[pair], m_dioB[pair], 154);
    }
}

long VoIoT2InitIo1::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({kIoT2InitSource, 415, 260, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    unsigned char options = 0;
    for (std::int32_t pair = 0; pair < 5; ++pair) {
        if (ioT2PairOption(m_option65A[pair], m_option65B[pair], m_outputA[pair], m_outputB[pair])) {
            options = static_cast<unsigned char>(options | (1U << pair));
        }
    }
    buffer[0] = iot2::kChannelsCommand;
    buffer[1] = 0;
    buffer[2] = 0;
    for (std::int32_t pair = 0; pair < 6; ++pair) {
        for (std::int32_t k = 0; k < 2; ++k) {
            if (m_analogUsed[pair][k]) {
                iot2::enableAnalog(buffer, 2 * pair + k);
            }
        }
    }
    buffer[3] = static_cast<unsigned char>((ioT2Nibble(m_lowSideA[1], m_lowSideB[1], true) << 4) |
                                           ioT2Nibble(m_lowSideA[0], m_lowSideB[0], false));
    buffer[4] = static_cast<unsigned char>((ioT2Nibble(m_dioA[1], m_dioB[1], true) << 4) |
                                           ioT2Nibble(m_dioA[0], m_dioB[0], false));
    buffer[5] = static_cast<unsigned char>((ioT2Nibble(m_dioA[3], m_dioB[3], true) << 4) |
                                           ioT2Nibble(m_dioA[2], m_dioB[2], false));
    buffer[6] = ioT2Nibble(m_dioA[4], m_dioB[4], false);
    buffer[7] = options;
    return kLength;
}
