// What the simulator asks of each simulated bus module type, declared in
// one record beside the type: SimulatedModuleHooksOf<Module>, whose primary
// is declared here and never defined, specialised in the type's own header
// with its kHooks. Every field is one hook with a type of its own and no
// default, so that each type writes every hook, none() where it has none,
// and a field left out, a swap or a misspelt member does not compile:
//
//     template <>
//     struct SimulatedModuleHooksOf<IoDccm> {
//         static constexpr SimulatedModuleHooks<IoDccm> kHooks = {
//             simhooks::InputsByConnector::none(),
//             simhooks::AnalogInput(&IoDccm::takeAnalogInput),
//             simhooks::DigitalInput(&IoDccm::takeDigitalInput),
//             simhooks::SerialSend::none(),
//             ...
//         };
//     };
//
// A family of types with the same hooks writes them once, in a constexpr
// function of the family (sdoIoModuleHooks, SdoIoModule.h).
//
// A net's module type without its record is a build error that names it
// ("implicit instantiation of undefined template
// 'SimulatedModuleHooksOf<...>'", checked where the types are listed,
// Net.h). The readers: the tool's input values and serial send data and the
// outputs' status bytes (TestProcess, ToolInputs.h), the serial items of a
// net (Net), the outputs' diagnostic bits (SimulatedOutputItem), channel
// indexes above connector 96 (IoType), the console commands (ConsoleCmd),
// the operator panels (OpSim), function blocks (FbdSdoObjects), a net of
// the type's own (UnitCheck) and the configured version
// (SimulatorConfigurations).
#ifndef HELVIKBASE_SIMULATEDMODULEHOOKS_H
#define HELVIKBASE_SIMULATEDMODULEHOOKS_H

#include <cstdint>

#include "Base/iomodules/IoModuleCodes.h"
#include "HelvikBase/ConsoleModuleCommands.h"
#include "HelvikBase/oppanel/OpSimPanelType.h"

class Net;
class SimulatedAinItem;
class SimulatedDiginItem;
class SimulatedSComItem;

namespace simhooks {

// One hook: its value, or none. Only its own kind of value makes it, and it
// has no default.
template <class Name, class Value>
class Hook {
public:
    constexpr explicit Hook(Value value) : m_value(value), m_given(true) {}
    static constexpr Hook none() { return Hook(); }

    constexpr bool given() const { return m_given; }
    constexpr Value get() const { return m_value; }

private:
    constexpr Hook() : m_value(), m_given(false) {}

    Value m_value;
    bool m_given;
};

// A hook that is a yes or none.
template <class Name>
class Flag {
public:
    static constexpr Flag yes() { return Flag(true); }
    static constexpr Flag none() { return Flag(false); }

    constexpr bool given() const { return m_given; }

private:
    constexpr explicit Flag(bool given) : m_given(given) {}

    bool m_given;
};

// The two serial ports of a unit: their channel type and connectors (the
// net's serial items "+" and "*").
struct SerialPorts {
    IoType channelType;
    std::int32_t connectors[2];
};

// A tool's input value (ToolInputs.h): whether the type's items are told by
// their connector code (else by their IoType), and the takers of each kind.
typedef Flag<struct InputsByConnectorName> InputsByConnector;
typedef Hook<struct AnalogInputName, bool (*)(Net&, const SimulatedAinItem&)> AnalogInput;
typedef Hook<struct DigitalInputName, bool (*)(Net&, const SimulatedDiginItem&, bool)> DigitalInput;
// A tool's send data of a serial item, and the serial ports of each unit.
typedef Hook<struct SerialSendName, void (*)(Net&, SimulatedSComItem&)> SerialSend;
typedef Hook<struct SerialChannelsName, SerialPorts> SerialChannels;
// A status byte of a module (an output's diagnostic).
template <class Module>
using StatusByte = Hook<struct StatusByteName, void (Module::*)(std::int32_t, std::uint8_t)>;
// The status byte and mask of an output's diagnostic bit by connector code.
typedef Hook<struct DiagnosticBitsName, void (*)(std::int32_t, std::int32_t&, std::uint8_t&)> DiagnosticBits;
// The channel index of a connector above 96 (IoType.h: channelIndexOf).
typedef Hook<struct ChannelIndexName, std::int32_t (*)(std::int32_t, std::int32_t)> ChannelIndex;
typedef Hook<struct ConsoleCommandsName, const ConsoleModuleCommands*> ConsoleCommands;
typedef Hook<struct OpPanelName, const OpSimPanelType*> OpPanel;
// The type's units run function blocks (fbd/FbdSdoObjects.h).
typedef Flag<struct FunctionBlocksName> FunctionBlocks;
// The net number of the type's own net (the resolvers' 5).
typedef Hook<struct OwnNetName, std::int32_t> OwnNet;
// The configuration id of the software version its module information
// reports (SimulatorConfigurations.h).
typedef Hook<struct VersionConfigName, int> VersionConfig;

} // namespace simhooks

template <class Module>
struct SimulatedModuleHooks {
    simhooks::InputsByConnector inputsByConnector;
    simhooks::AnalogInput analogInput;
    simhooks::DigitalInput digitalInput;
    simhooks::SerialSend serialSend;
    simhooks::SerialChannels serialChannels;
    simhooks::StatusByte<Module> statusByte;
    simhooks::DiagnosticBits diagnosticBits;
    simhooks::ChannelIndex channelIndex;
    simhooks::ConsoleCommands consoleCommands;
    simhooks::OpPanel opPanel;
    simhooks::FunctionBlocks functionBlocks;
    simhooks::OwnNet ownNet;
    simhooks::VersionConfig versionConfig;
};

// Declared, never defined: each simulated bus module type specialises it
// in its own header with static constexpr SimulatedModuleHooks<Module> kHooks.
template <class Module>
struct SimulatedModuleHooksOf;

// The record of a type: hooksOf<IoT2>().consoleCommands.
template <class Module>
constexpr const SimulatedModuleHooks<Module>& hooksOf()
{
    return SimulatedModuleHooksOf<Module>::kHooks;
}

#endif
