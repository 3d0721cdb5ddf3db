// The names of the channel types (IoType 0..64) in the simulator's texts.
// Each simulated module type lists its own channel types' names beside its
// setters as kChannelTypeNames: the name of the IoType as
// Base/iomodules/IoModuleCodes.h spells it (the request protocol's) and,
// for a channel type that the I/O table pages show, the section it is
// shown in and its name there.
#ifndef HELVIKBASE_CHANNELTYPENAMES_H
#define HELVIKBASE_CHANNELTYPENAMES_H

#include <cstdint>

struct ChannelTypeName {
    enum Section { kNoSection, kAnalogInput, kDigitalInput, kAnalogOutput, kDigitalOutput, kSerial };

    std::int32_t ioType;
    const char* name;
    Section section;
    // The name on the I/O table pages; null without a section.
    const char* tableName;
};

// The names of the channel type from the module type that lists it
// (CustomIo, which no module type has, is named "CustomIo"); null for a
// channel type no one lists.
const ChannelTypeName* channelTypeNameOf(std::int32_t ioType);

#endif
