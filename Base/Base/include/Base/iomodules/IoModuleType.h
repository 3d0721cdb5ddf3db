// IoModuleType: the description of one I/O module type that the whole
// system reads. Each type's layout header (<Type>Layout.h) holds its
// description beside its frames as kType; IoModuleTypes.h lists them all.
// From it:
//
//   - the I/O table finds the module type and the module number of a point
//     by its channel type (channelTypes, moduleNumberOf) and the points
//     with an analog mode (modedAnalogInputs);
//   - the system configuration finds where SYSCONF.TXT keeps the type's
//     central and boom positions (central, boom) and lists them with one
//     operation for every type;
//   - App's I/O start-up creates one module object per listed position, in
//     the order of IoModuleTypes.h;
//   - Helvik's start-up asks the same lists for the simulated modules, and
//     its tables of simulated inputs and outputs find the module type of a
//     channel by its kind of signal (analogInputs, digitalInputs,
//     digitalOutputs, analogOutputs) and the nets and module numbers of
//     its points (centralNetOnly, ownModuleNumbers);
//   - the module objects, the status interpreters and the status views
//     find the database items of its status words (statusItems);
//   - the module monitors of the DFTT report find the type of a unit
//     number (ioModuleTypeOfModule);
//   - the base configuration set creates its software version
//     configuration (softwareVersion);
//   - the decoders' key-LED driver finds the panel types and their LED
//     counts (panelLeds).
//
// A module type's units are its positions 0..units-1 on a net; position p
// is module (CAN node) number firstModuleNumber + p.
#ifndef BASE_IOMODULES_IOMODULETYPE_H
#define BASE_IOMODULES_IOMODULETYPE_H

#include <cstdint>
#include <initializer_list>

#include "Base/ModuleStatusItems.h"
#include "Base/iomodules/IoModuleCodes.h"

// A set of channel types (0..64).
class IoChannelSet {
public:
    constexpr IoChannelSet() = default;
    constexpr IoChannelSet(std::initializer_list<IoType> types)
    {
        for (IoType type : types) {
            m_bits[type / 64] |= std::uint64_t{1} << (type % 64);
        }
    }
    constexpr bool holds(std::int32_t ioType) const
    {
        return ioType >= 0 && ioType < IO_TYPE_NONE && ((m_bits[ioType / 64] >> (ioType % 64)) & 1U) != 0;
    }

private:
    std::uint64_t m_bits[2] = {0, 0};
};

// A run of channel types first..last; an unused run (the default) has
// first IO_TYPE_NONE.
struct IoChannelTypeRun {
    IoType first = IO_TYPE_NONE;
    IoType last = IO_TYPE_NONE;

    constexpr bool holds(std::int32_t ioType) const { return first != IO_TYPE_NONE && ioType >= first && ioType <= last; }
};

// The presence items of SYSCONF.TXT of a module type on one kind of net:
// configuration is 0 for the system configuration's own items, 2..8 for
// SystemConfiguration2..8, kNoPresence (the default) when the type has
// none; the items
// run from firstItem, named by pattern (central: the position 1..units,
// boom: the boom 1..4 and the position), one boom's after the other.
struct IoPresenceItems {
    static constexpr std::int32_t kNoPresence = -1;

    std::int32_t configuration = kNoPresence;
    std::int32_t firstItem = 0;
    const char* pattern = nullptr;

    constexpr bool exists() const { return configuration != kNoPresence; }
};

// The software version configuration of a module type: its SYSCONF.TXT key,
// its configuration id and its place among the base set's version
// configurations (BaseConfigurationSet.h). The places are fixed: they are
// the order of the configuration list, of the rewritten SYSCONF.TXT and of
// the CAN transfer. A type without one has a null key. A layout names
// each value as it gives it:
//
//     IoVersionItem{}.withKey("IOT2_SW_VERSION").withConfigurationId(186).withPlace(9)
//
// (the constructor keeps the two numbers from being given by position).
struct IoVersionItem {
    constexpr IoVersionItem() {}

    const char* key = nullptr;
    std::int32_t configurationId = 0;
    std::int32_t place = 0;

    constexpr bool exists() const { return key != nullptr; }
    constexpr IoVersionItem withKey(const char* value) const
    {
        IoVersionItem item = *this;
        item.key = value;
        return item;
    }
    constexpr IoVersionItem withConfigurationId(std::int32_t value) const
    {
        IoVersionItem item = *this;
        item.configurationId = value;
        return item;
    }
    constexpr IoVersionItem withPlace(std::int32_t value) const
    {
        IoVersionItem item = *this;
        item.place = value;
        return item;
    }
};

// The operator panel of a decoder type's keys and LEDs: its panel type
// (OpPanel.h) and the LEDs on one module of such a panel; a type without
// a panel has no LEDs.
struct IoPanelLeds {
    std::int32_t panelType = 0;
    std::int32_t leds = 0;
    constexpr bool exists() const { return leds > 0; }
};

// A layout fills its description field by field from the defaults, in a
// constexpr function (describeType), so that every value stands beside the
// name of its field:
//
//     IoModuleType type{};
//     type.typeCode = IO_MODULE_DECT2;
//     type.central.configuration = 4;
//     ...
struct IoModuleType {
    IoModuleTypeCode typeCode = IO_MODULE_IODCCM;
    // The type's name in texts.
    const char* name = nullptr;
    std::int32_t firstModuleNumber = 0;
    std::int32_t units = 0;
    IoChannelTypeRun channelTypes[2] = {};
    IoPresenceItems central = {};
    IoPresenceItems boom = {};
    // The channel types of each kind of signal the type's modules carry.
    IoChannelSet analogInputs = {};
    IoChannelSet digitalInputs = {};
    IoChannelSet digitalOutputs = {};
    IoChannelSet analogOutputs = {};
    // The database items of its status words, in the order of the module's
    // words.
    modulestatus::StatusItemList statusItems = {};
    // Its lever axis channel types and its serial-communication channel
    // types (which have no module of their own in the I/O table).
    IoChannelSet leverAxes = {};
    IoChannelSet serialChannels = {};
    // Its software version configuration.
    IoVersionItem softwareVersion = {};
    // Its analog input channel types whose points carry an analog mode and
    // its parameter (the I/O table's getAnalogMode, getModeParameter).
    IoChannelSet modedAnalogInputs = {};
    // Whether the module information gives its modules' numbers this type:
    // not so for the serial I/O unit, whose numbers 0..3 are the booms' as
    // well (the simulator's points of it carry module number -1).
    bool ownModuleNumbers = true;
    // Its operator panel's LEDs (the key-LED driver, KeyLedT2.h).
    IoPanelLeds panelLeds = {};

    // A type that SYSCONF.TXT places on no boom (no boom presence items)
    // sits on the central net only.
    constexpr bool centralNetOnly() const { return !boom.exists(); }
    // firstModuleNumber + unit for a unit of the type, else -1.
    constexpr std::int32_t moduleNumberOf(std::int32_t unit) const
    {
        return (unit >= 0 && unit < units) ? firstModuleNumber + unit : -1;
    }
    constexpr bool hasChannelType(std::int32_t ioType) const
    {
        return channelTypes[0].holds(ioType) || channelTypes[1].holds(ioType);
    }
};

// The description of each I/O module type of the list
// (KALDER_IO_MODULE_TYPES), by its type code: declared here and never
// defined, specialised in the type's layout header beside its kType, so
// that a type without one is a build error that names it:
//     template <>
//     struct IoModuleDescriptionOf<IO_MODULE_IOT2> : IoModuleDescriptionIs<&iot2::kType> {};
template <IoModuleTypeCode Code>
struct IoModuleDescriptionOf;
// What a specialisation derives from: the description.
template <const IoModuleType* Type>
struct IoModuleDescriptionIs {
    static constexpr const IoModuleType* kType = Type;
};

#endif
