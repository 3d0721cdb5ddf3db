#include "IoFsm/VoIoT2OutputParts.h"

#include <algorithm>
#include <cstring>

#include "Base/VoIoT2StatusInterpreter.h"
#include "Base/iomodules/FrameBits.h"
#include "Base/iomodules/IoT2Layout.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoItemArrays.h"

namespace {

constexpr std::int32_t kIoT2OutMaxCoded = 1023;

// The analog signal types of a PWM channel in the order that decides its
// kind: where each is looked for and the kind it gives. The table holds
// these points with output records; only the digital output driven as
// analog has an analog record, with its ramp.
enum class IoT2PwmPin { A, B, Double };
struct IoT2PwmMatch {
    IoType type;
    IoT2PwmPin pin;
    PWM_TYPE_SINGLE kind;
};
const IoT2PwmMatch kIoT2PwmMatches[] = {
    {VoIoT2PWMSingle, IoT2PwmPin::A, PWM_PIN_A},
    {VoIoT2PWMSingle, IoT2PwmPin::B, PWM_PIN_B},
    {VoIoT2TruePWMSingle, IoT2PwmPin::A, TRUE_PWM_PIN_A},
    {VoIoT2TruePWMSingle, IoT2PwmPin::B, TRUE_PWM_PIN_B},
    {VoIoT2PWMDouble, IoT2PwmPin::Double, PWM_BOTH_PINS},
    {VoIoT2TruePWMDouble, IoT2PwmPin::Double, TRUE_PWM_BOTH_PINS},
    {VoIoT2RegRefPWMDouble, IoT2PwmPin::Double, REGREF_PWM},
    {VoIoT2RegRefTruePWMDouble, IoT2PwmPin::Double, REGREF_TRUE_PWM},
};

bool ioT2HalfScaleKind(PWM_TYPE_SINGLE kind)
{
    return kind == PWM_BOTH_PINS || kind == PWM_PIN_A || kind == PWM_PIN_B || kind == REGREF_PWM;
}

std::uint32_t ioT2PinBits(int channel, bool pinA, bool pinB)
{
    return (pinA ? 1U << (2 * channel) : 0U) | (pinB ? 1U << (2 * channel + 1) : 0U);
}

} // namespace

void VoIoT2PinPair::update()
{
    pinA.update();
    pinB.update();
}

void VoIoT2PinPair::setSupervision(bool on)
{
    pinA.setSupervision(on);
    pinB.setSupervision(on);
}

std::uint32_t VoIoT2PinPair::bits(int k) const
{
    return ioT2PinBits(k, pinA.isConfigured() && pinA.value(), pinB.isConfigured() && pinB.value());
}

VoIoT2OutBase::VoIoT2OutBase(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                             const ProcessIdent& process, const std::vector<std::int32_t>& unitIndexes,
                             int firstChannel, int count, DataBaseAccess database)
    : m_process(process),
      m_channels(voitems::make<VoIoT2PwmChannel, 5>(database)),
      m_firstChannel(firstChannel),
      m_count(count),
      m_used(false),
      m_toggle(false)
{
    for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, unitIndexes)) {
        for (int k = 0; k < count; ++k) {
            bindChannel(table, unit, k);
        }
    }
}

void VoIoT2OutBase::bindChannel(zel::io::IIoTable& table, const VoOutputUnit& unit, int k)
{
    VoIoT2PwmChannel& channel = m_channels[k];
    const int module = m_firstChannel + k;
    if (!channel.analog.isConfigured() || unit.own) {
        bool found = false;
        for (const IoT2PwmMatch& match : kIoT2PwmMatches) {
            const std::int32_t connector = match.pin == IoT2PwmPin::A   ? iot2::kPwmOutputs[module].pinA
                                           : match.pin == IoT2PwmPin::B ? iot2::kPwmOutputs[module].pinB
                                                                        : iot2::kPwmOutputs[module].both;
            OutputDbTableItem entry;
            if (table.findOutput(match.type, connector, entry, unit.parent)) {
                channel.kind = match.kind;
                channel.analog.configure(m_process, OutputAnalogDbTableItem(entry), unit.index);
                m_used = found = true;
                break;
            }
        }
        OutputAnalogDbTableItem ramp;
        if (!found &&
            table.findAnalogOutput(VoIoT2DigOutAsAnalog, iot2::kPwmOutputs[module].both, ramp, unit.parent)) {
            channel.kind = DIGOUT_AS_ANALOG;
            channel.analog.configure(m_process, ramp, unit.index);
            channel.analog.configureRamp(ramp, unit.index);
            m_used = true;
        }
    }
    bindPair(table, unit, VoIoT2DigitalOut, iot2::kPwmOutputs[module].pinA, iot2::kPwmOutputs[module].pinB,
             channel);
}

void VoIoT2OutBase::bindPair(zel::io::IIoTable& table, const VoOutputUnit& unit, IoType type, std::int32_t pinA,
                             std::int32_t pinB, VoIoT2PinPair& pair)
{
    if (voBindDigitalOutput(table, type, pinA, unit, m_process, pair.pinA)) {
        m_used = true;
    }
    if (voBindDigitalOutput(table, type, pinB, unit, m_process, pair.pinB)) {
        m_used = true;
    }
}

void VoIoT2OutBase::prepare()
{
    for (int k = 0; k < m_count; ++k) {
        m_channels[k].analog.update();
        m_channels[k].update();
    }
}

void VoIoT2OutBase::setSupervision(bool on)
{
    for (int k = 0; k < m_count; ++k) {
        m_channels[k].analog.setSupervision(on);
        m_channels[k].setSupervision(on);
    }
}

void VoIoT2OutBase::feedback(bool sent, const VoIoT2StatusInterpreter& status)
{
    for (int k = 0; k < m_count; ++k) {
        const long channel = m_firstChannel + k + 1;
        const bool errorA = status.getPinABit(channel, false) != 0;
        const bool errorB = status.getPinBBit(channel, false) != 0;
        m_channels[k].pinA.setFeedback(sent && !errorA);
        m_channels[k].pinB.setFeedback(sent && !errorB);
        m_channels[k].analog.setFeedback(sent && !errorA && !errorB ? 1.0 : 0.0);
    }
}

std::uint32_t VoIoT2OutBase::codeChannels(unsigned char* valueBytes, std::uint32_t* highBits)
{
    std::uint32_t pins = 0;
    for (int k = 0; k < m_count; ++k) {
        VoIoT2PwmChannel& channel = m_channels[k];
        std::int32_t coded = 0;
        if (channel.analog.isConfigured()) {
            const double v = channel.analog.absValue();
            coded = static_cast<std::int32_t>(std::min(ioT2HalfScaleKind(channel.kind) ? v * 0.5 : v * 10.0,
                                                       static_cast<double>(kIoT2OutMaxCoded)));
            if (v != 0.0) {
                const bool negative = channel.analog.isNegative();
                if (channel.kind == PWM_PIN_A || channel.kind == TRUE_PWM_PIN_A) {
                    coded = negative ? 0 : coded;
                    pins |= ioT2PinBits(k, !negative, false);
                } else if (channel.kind == PWM_PIN_B || channel.kind == TRUE_PWM_PIN_B) {
                    coded = negative ? 0 : coded;
                    pins |= ioT2PinBits(k, false, !negative);
                } else {
                    pins |= ioT2PinBits(k, !negative, negative);
                }
            }
        }
        channel.coded = coded;
        valueBytes[k] = static_cast<unsigned char>(coded & 0xFF);
        highBits[k] = static_cast<std::uint32_t>(coded >> 8) & 3U;
        pins |= channel.bits(k);
    }
    return pins;
}

void VoIoT2OutBase::packChannels(unsigned char* buffer, int (*highBit)(int), int (*pinsBit)(int))
{
    std::memset(buffer, 0, kLength);
    m_toggle = !m_toggle;
    std::uint32_t high[5] = {};
    const std::uint32_t pins = codeChannels(buffer, high);
    for (int k = 0; k < m_count; ++k) {
        putBitField(buffer, highBit(k), 2, high[k]);
        putBitField(buffer, pinsBit(k), 2, (pins >> (2 * k)) & 3U);
    }
    if (m_toggle) {
        setFrameBit(buffer, iot2::kOutputToggleBit);
    }
}

VoIoT2Out1::VoIoT2Out1(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                       const ProcessIdent& process, const std::vector<std::int32_t>& unitIndexes,
                       DataBaseAccess database)
    : VoIoT2OutBase(net, moduleNumber, table, process, unitIndexes, 0, 5, database)
{
}

long VoIoT2Out1::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoIoT2Out1", 273, 162, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    packChannels(buffer, &iot2::output1HighBit, &iot2::output1PinsBit);
    return kLength;
}

VoIoT2Out2::VoIoT2Out2(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                       const ProcessIdent& process, const std::vector<std::int32_t>& unitIndexes,
                       DataBaseAccess database)
    : VoIoT2OutBase(net, moduleNumber, table, process, unitIndexes, 5, 3, database),
      m_dio(voitems::make<VoIoT2PinPair, 5>(database)),
      m_lowSide(voitems::make<VoIoT2PinPair, 2>(database))
{
    for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, unitIndexes)) {
        for (int j = 0; j < 5; ++j) {
            bindPair(table, unit, VoIoT2DigitalOut, iot2::kDioPairs[j][0], iot2::kDioPairs[j][1], m_dio[j]);
        }
        for (int j = 0; j < 2; ++j) {
            bindPair(table, unit, VoIoT2DigitalOutSinking, iot2::kLowSidePairs[j][0], iot2::kLowSidePairs[j][1],
                     m_lowSide[j]);
        }
    }
}

void VoIoT2Out2::prepare()
{
    VoIoT2OutBase::prepare();
    for (VoIoT2PinPair& pair : m_dio) {
        pair.update();
    }
    for (VoIoT2PinPair& pair : m_lowSide) {
        pair.update();
    }
}

void VoIoT2Out2::setSupervision(bool on)
{
    VoIoT2OutBase::setSupervision(on);
    for (VoIoT2PinPair& pair : m_dio) {
        pair.setSupervision(on);
    }
    for (VoIoT2PinPair& pair : m_lowSide) {
        pair.setSupervision(on);
    }
}

void VoIoT2Out2::feedback(bool sent, const VoIoT2StatusInterpreter& status)
{
    VoIoT2OutBase::feedback(sent, status);
    for (long j = 0; j < 5; ++j) {
        m_dio[j].pinA.setFeedback(sent && status.getGroupCBit(j + 1, false) == 0);
        m_dio[j].pinB.setFeedback(sent && status.getGroupDBit(j + 1, false) == 0);
    }
    for (long j = 0; j < 2; ++j) {
        m_lowSide[j].pinA.setFeedback(sent && status.getGroupEBit(j + 1, false) == 0);
        m_lowSide[j].pinB.setFeedback(sent && status.getGroupFBit(j + 1, false) == 0);
    }
}

long VoIoT2Out2::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoIoT2Out2", 342, 221, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    packChannels(buffer, &iot2::output2HighBit, &iot2::output2PinsBit);
    std::uint32_t dio = 0;
    for (int j = 0; j < 5; ++j) {
        dio |= m_dio[j].bits(j);
    }
    std::uint32_t lowSide = 0;
    for (int j = 0; j < 2; ++j) {
        lowSide |= m_lowSide[j].bits(j);
    }
    putBitField(buffer, iot2::dioPairBit(0), 2 * 5, dio);
    putBitField(buffer, iot2::lowSidePairBit(0), 2 * 2, lowSide);
    return kLength;
}
