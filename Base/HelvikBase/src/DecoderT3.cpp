/*
 * Simulates a module with digital, analog, encoder and keyboard inputs and with digital and LED
 * feed outputs. Output frames are sorted by the type byte in data[0], kept in one of two output
 * groups and copied from there by publishOutputs. Input values come from tool items: the connector
 * code chooses the path, and where channels serve two uses the I/O type decides. channelIndexOf
 * applies the same double use when it turns a channel number into an index.
 */
#include "HelvikBase/DecoderT3.h"

#include <mutex>

#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/ToolInputs.h"
#include "SimulatedDecoderDefs.h"
#include "ZelBasic/DebugInfo.h"

template class SimulatedDecoder<DecT3Decoder>;

namespace {

const char kDecoderT3Source[] = "HelvikBase/Source/DecoderT3";
constexpr std::int32_t kDecoderT3PostCheck = 68;
constexpr std::int32_t kDecoderT3AnalogCheck = 282;

} // namespace

DecoderT3::DecoderT3()
    : SimulatedDecoder(kDecoderT3Source, kDecoderT3PostCheck, kDecoderT3AnalogCheck),
      m_digitalOut(),
      m_analogOut()
{
}

void DecoderT3::configure(const CanMail& init)
{
    // Just these two message types are routed here; a mail of another type has no effect in this
    // method.
    if (init.data[0] == dect3::kSecondModesMessage) {
        m_digital.configure(init);
    } else if (init.data[0] == dect3::kKeyboardMessage) {
        m_keyboard.configure(init);
    }
}

bool DecoderT3::takeOutputs(const CanMail& frame)
{
    if (frame.data[0] == dect3::kDigitalOutType) {
        m_digitalOut.receive(frame);
        return true;
    }
    if (frame.data[0] == dect3::kLedFeedType) {
        m_analogOut.receive(frame);
        return true;
    }
    // False tells the caller that neither group knows the type, and no output has changed.
    return false;
}

void DecoderT3::clearOutputs()
{
    m_digitalOut.clear();
    m_analogOut.clear();
}

void DecoderT3::publishOutputs(Outputs& outputs)
{
    const std::int32_t module = getModuleNumber();
    for (int output = 0; output < DecT3DigitalOut::kOutputs; ++output) {
        outputs.setDigitalOutputAt(module, dect3::kFirstDigitalOutChannel + output, m_digitalOut.digital(output));
    }
    // A feed is published twice, its switch as a digital output and its duty as an analog one, on
    // separate channel ranges.
    for (int output = 0; output < dect3::kLedFeeds; ++output) {
        outputs.setDigitalOutputAt(module, dect3::kFirstLedSwitchChannel + output, m_analogOut.digital(output));
        outputs.setAnalogOutputAt(module, dect3::kFirstLedDutyChannel + output, m_analogOut.analog(output));
    }
}

void DecoderT3::setEncoderByPin(std::int32_t pin, std::int32_t value)
{
    std::lock_guard<ZelMutex> guard(lock());
    // Both pins of an encoder set the same value, so pin 6 or 7 sets value 2. Other pins are
    // ignored without a report.
    if (pin == 20 || pin == 21) {
        m_pinValues.setValue(0, value);
    } else if (pin == 1 || pin == 2) {
        m_pinValues.setValue(1, value);
    } else if (pin == 6 || pin == 7) {
        m_pinValues.setValue(2, value);
    }
}

bool DecoderT3::takeAnalogInput(Net& net, const SimulatedAinItem& item)
{
    const std::int32_t ioType = item.getIoType();
    const std::int32_t code = item.getConnectorCode();
    const std::int32_t channel = item.getChannelIndex();
    if (toolinputs::inRange(code, dect3::kFirstAnalogChannel, dect3::kSharedDigitalInChannel - 1)) {
        moduleOnNet<DecoderT3>(net, item.getUnitNo()).setAnalogInput(channel, item.getValue());
    } else if (toolinputs::inRange(code, dect3::kSharedDigitalInChannel, dect3::kFirstDigitalInChannel - 1)) {
        // These channels can be analog or digital. An item of another type stores nothing here,
        // but true is still returned, so it counts as taken.
        if (ioType == VoDecT3AnalogIn || ioType == VoDecT3LeverAxis) {
            moduleOnNet<DecoderT3>(net, item.getUnitNo()).setAnalogInput(channel, item.getValue());
        }
    } else if (ioType == VoDecT3Encoder) {
        // Outside the two ranges above the connector code no longer matters; the encoder I/O type
        // alone is enough.
        moduleOnNet<DecoderT3>(net, item.getUnitNo()).setEncoderByPin(channel, item.getValue());
    } else {
        return false;
    }
    return true;
}

bool DecoderT3::takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value)
{
    if (!toolinputs::inRange(item.getConnectorCode(), dect3::kSharedDigitalInChannel,
                             dect3::kFirstDigitalInChannel + dect3::kFirstSharedDigitalInput - 1)) {
        return false;
    }
    moduleOnNet<DecoderT3>(net, item.getUnitNo()).setDigitalInput(item.getChannelIndex(), value ? 1 : 0);
    return true;
}

std::int32_t DecoderT3::channelIndexOf(std::int32_t channel, std::int32_t ioType)
{
    const bool analog = ioType == VoDecT3AnalogIn || ioType == VoDecT3LeverAxis;
    const bool digital = ioType == VoDecT3DigitalIn || ioType == VoDecT3Encoder;
    // Channel 161 gives analog index 0 and channel 184 index 23.
    if (channel >= 161 && channel <= 184 && analog) {
        return channel - 161;
    }
    if (channel >= 185 && channel <= 207 && digital) {
        return channel - 185;
    }
    // The shared channels continue the digital count: 207 gives 22 above, and 173 gives 23 here,
    // up to 34 for 184. The same channel 173 is index 12 when the type is analog, so the type has
    // to match the channel's use.
    if (channel >= 173 && channel <= 184 && digital) {
        return channel - 150;
    }
    // Reached for an unknown channel and also for a known one whose I/O type does not fit.
    return -1;
}

// get's failed check for a unit the net lacks, a line of this type's own.
void DecoderT3::reportMissing(HwUnitNo unit)
{
    DebugInfo::reportAssertValue(__FILE__, __LINE__, unit);
}
