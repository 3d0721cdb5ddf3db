/*
 * Holds the input, output, status and counter parts that the module is assembled from. Most of
 * them just hand frame layout, signal types and channel numbers to shared base classes. The analog
 * outputs have code of their own: the constructor binds each output as frequency or PWM, and
 * serialize scales the value according to that choice.
 */
#include "IoFsm/VoDecT2Parts.h"

#include <cmath>
#include <vector>

#include "Base/ModuleStatusItems.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoItemArrays.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/PrintHooks.h"

namespace {

// Lists count channels at a fixed distance: first 20, count 3 and step 2 give 20, 22, 24. A count
// of 0 gives an empty list.
std::vector<std::int32_t> decChannelRow(std::int32_t first, std::int32_t count, std::int32_t step)
{
    std::vector<std::int32_t> channels;
    for (std::int32_t i = 0; i < count; ++i) {
        channels.push_back(first + step * i);
    }
    return channels;
}

// Type byte, length and bit position function describe a digital frame completely enough for the
// shared group classes; the name and numbers after them serve the error reports.
constexpr VoDecDigitalFrame kDecT2DiginFrame{dect2::kDigitalInType, VoDecT2Digin::kLength,
                                             &dect2::digitalInputBit, "VoDecT2DigIn", 69, 0};
constexpr VoDecDigitalFrame kDecT2DoutFrame{dect2::kDigitalOutType, VoDecT2DOut::kLength,
                                            &dect2::digitalOutputBit, "VoDecT2DOut", 108, 154};

} // namespace

// One group covers kInputs channels from firstChannel on, and a channel may be entered as lever
// axis or as analog input.
VoDecT2Ain::VoDecT2Ain(std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel, std::uint8_t group,
                       zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database)
    : VoDecAinFrame({kInputs, VoDecT2LeverAxis, VoDecT2AnalogIn, "VoDecT2Ain", 65, kLength}, net, moduleNumber,
                    firstChannel, group, table, process, database)
{
}

VoDecT2Ain::~VoDecT2Ain() = default;

VoDecT2Digin::VoDecT2Digin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : VoDecDiginGroup(kDecT2DiginFrame, VoDecT2DigitalIn, &dect2::digitalInputChannel, net, moduleNumber, table,
                      process, database)
{
}

VoDecT2Digin::~VoDecT2Digin() = default;

VoDecT2DOut::VoDecT2DOut(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : VoDecDoutGroup(kDecT2DoutFrame, VoDecT2DigitalOut, &dect2::digitalOutputChannel, net, moduleNumber, master,
                     table, process, database)
{
}

VoDecT2DOut::~VoDecT2DOut() = default;

// Tries each output for each unit that voOutputUnits yields, first as frequency, then as PWM. If a
// channel is entered as both for one unit, frequency wins and PWM is not tried. m_hasItems becomes
// true with the first binding; without it VoDecModule neither updates nor sends this part.
VoDecT2PWMOut::VoDecT2PWMOut(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                             const ProcessIdent& process, DataBaseAccess database)
    : m_hasItems(false),
      m_kind{kUnbound, kUnbound},
      m_items(voitems::make<AoutItem, kOutputs>(database))
{
    for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, master)) {
        for (int i = 0; i < kOutputs; ++i) {
            const std::int32_t channel = dect2::kAnalogOutChannels[i];
            if (voBindAnalogOutput(table, VoDecT2Freq, channel, unit, process, m_items[i])) {
                // Only the first two outputs have an entry in m_kind, so the index is checked
                // before it is written.
                if (i < 2) {
                    m_kind[i] = kFrequency;
                } else {
                    printHook("%s\n", "Has connection 2");
                }
                m_hasItems = true;
            } else if (voBindAnalogOutput(table, VoDecT2PWM, channel, unit, process, m_items[i])) {
                if (i < 2) {
                    m_kind[i] = kPwm;
                }
                printHook("%s\n", i < 2 ? "Has connection 1" : "Has connection 3");
                m_hasItems = true;
            }
        }
    }
}

VoDecT2PWMOut::~VoDecT2PWMOut() = default;

// Output i lies at byte 1 + 2 * i, so the third one starts at byte 5. An output that is not bound
// still fills its place, which keeps the positions fixed.
long VoDecT2PWMOut::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoDecT2PWMOut", 169, 128, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    // VoDecModule::writeOutputs sends this frame under the same function code as the digital
    // outputs, so the first byte has to identify it.
    buffer[0] = 1;
    for (int i = 0; i < kOutputs; ++i) {
        // PWM values go out in tenths, cut off and not rounded: 45.67 becomes 456. The other
        // outputs, and the third one in each case, send the plain integer. The cast keeps the low
        // 16 bits.
        const bool pwm = i < 2 && m_kind[i] == kPwm;
        const std::int32_t value = pwm ? static_cast<std::int32_t>(std::trunc(m_items[i].absValue() * 10.0))
                                       : m_items[i].absInt();
        zel::bytes::store16(buffer + 1 + 2 * i, static_cast<std::uint16_t>(value));
    }
    return kLength;
}

// Must run before serialize, which reads the values from the items; VoDecModule::writeOutputs
// keeps this order.
void VoDecT2PWMOut::update()
{
    for (AoutItem& item : m_items) {
        item.update();
    }
}

// written tells whether the outputs were written in the cycle before, as startCycle calls this
// ahead of the new cycle. The items take it as 1.0 or 0.0.
void VoDecT2PWMOut::setFeedback(bool written)
{
    for (AoutItem& item : m_items) {
        item.setFeedback(written ? 1.0 : 0.0);
    }
}

void VoDecT2PWMOut::setSupervision(bool on)
{
    for (AoutItem& item : m_items) {
        item.setSupervision(on);
    }
}

// The status is a single part of 4 bytes, which is therefore the whole frame length.
VoDecT2Status::VoDecT2Status(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoDecStatus({"VoDecT2Status", 40, 45}, {{4, dect2::kStatusItems[0]}}, net, moduleNumber, database)
{
}

// Channels go in steps of 2 because an encoder takes two neighbouring pins, as VoDecT2InitDin
// assumes too. Two encoders from channel 10 on have the channels 10 and 12.
VoDecT2_Encoder::VoDecT2_Encoder(std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel,
                                 std::int32_t count, std::uint8_t messageType, zel::io::IIoTable& table,
                                 const ProcessIdent& process, DataBaseAccess database)
    : VoDecEncoderBase(VoDecT2Encoder, net, moduleNumber, decChannelRow(firstChannel, count, 2), messageType, table,
                       process, database)
{
}

// Shares the frame handling of the encoders, but a counter needs one pin, so its channels follow
// each other in steps of 1.
VoDecT2CounterInBase::VoDecT2CounterInBase(std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel,
                                           std::int32_t count, std::uint8_t messageType, zel::io::IIoTable& table,
                                           const ProcessIdent& process, DataBaseAccess database)
    : VoDecEncoderBase(VoDecT2CounterIn, net, moduleNumber, decChannelRow(firstChannel, count, 1), messageType, table,
                       process, database, "VoDecT2CounterIn", 75)
{
}
