#include "IoFsm/VoEncoderCount.h"

#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoIoModuleParts.h"

std::int32_t VoEncoderCount::decode(std::uint16_t sample)
{
    const std::int16_t value = static_cast<std::int16_t>(sample);
    if (isSigned) {
        return value;
    }
    if (!extended) {
        return sample;
    }
    const std::int32_t step = static_cast<std::int32_t>(previous) - value;
    if (step > 32767) {
        ++turns;
    } else if (step < -32768) {
        --turns;
    }
    previous = value;
    return value + turns * 65536;
}

bool VoEncoderCount::bind(zel::io::IIoTable& table, IoType type, std::int32_t channel, const IoSignalParent& parent,
                          const ProcessIdent& process, AinItem& item)
{
    if (!voBindAnalogInput(table, type, channel, parent, process, item)) {
        return false;
    }
    BitMask128 options;
    if (table.getChannelOptions(type, channel, options, parent)) {
        isSigned = (options.getWord(2) & 1U) != 0;
        extended = (options.getWord(2) & 4U) != 0;
    }
    return true;
}
