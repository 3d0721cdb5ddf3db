// Resolver: the simulated resolver module (module type 3), task
// "Net<n>_RES_process_<unit + 1>" (priority 45), heartbeat every 1000 ms
// at most (HeartbeatProducer::kFixedPeriodMs), supervision time 2 s.
//
// After the first NMT frame each SYNC brings the analog inputs, the
// values and the encoder pair, then after 10 ms the status frame, and
// 10 ms more; unless the silent-when-stopped flag (bit 7 of data[0] of a
// command frame, fc 10) is set and the state is 4. With the SYNC
// supervision switch on, 2 s without SYNC stop the module.
#ifndef HELVIKBASE_RESOLVER_H
#define HELVIKBASE_RESOLVER_H

#include <cstdint>

#include "Base/config/VersionConfiguration.h"
#include "Base/iomodules/ResolverLayout.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/ConsoleModuleCommands.h"
#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/ResolverChannels.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "HelvikBase/SyncSupervisedModule.h"
#include "ZelGeneral/database/ZelDataBase.h"

class Net;
class SimulatedAinItem;

class Resolver : public SyncSupervisedModule {
public:
    static constexpr std::int32_t kTypeCode = resolver::kModuleType;
    // Net::get's failed check for a unit of this type the net lacks, a
    // line of this type's own.
    static void reportMissing(HwUnitNo unit);
    static constexpr TaskPriority kPriority = TaskPriority::kResolver;
    static constexpr std::int32_t kSupervisionTime = 200;

    Resolver();
    // The console commands on the type's modules (ConsoleModuleCommands.h).
    static constexpr ConsoleModuleCommands kConsoleCommands = {"Resolver", ConsoleModuleCommands::kNone,
                                                               ConsoleModuleCommands::kNone, 50, 51};

    // A tool's value of an input item (ToolInputs.h).
    static bool takeAnalogInput(Net& net, const SimulatedAinItem& item);
    // The names of the type's channel types (ChannelTypeNames.h).
    static constexpr ChannelTypeName kChannelTypeNames[] = {
        {VoReResolver, "VoReResolver", ChannelTypeName::kAnalogInput, "ReResolver"},
        {VoReEncoder, "VoReEncoder", ChannelTypeName::kAnalogInput, "ReEncoder"},
        {VoReAnalogIn, "VoReAnalogIn", ChannelTypeName::kAnalogInput, "ReAnalogIn"},
    };

    void start(std::uint16_t net, std::int32_t unitIndex);

    void setResolverValue(std::int32_t index, std::int32_t value);
    void setResolverInput(std::int32_t index, std::int32_t value);
    void setResolverPair(std::int32_t value, bool second);
    void setStatusByte(std::int32_t position, std::uint8_t value);

private:
    void handle(const CanMail& mail) override;

    HeartbeatProducer m_heartbeat{HeartbeatProducer::kFixedPeriodMs};
    ResolverValues m_values;
    ResolverEncoderPair m_pair;
    ResolverAnalogIn m_analog;
    ResolverStatus m_status;
};

// What the simulator asks of the type (SimulatedModuleHooks.h); its own
// net is 5, on which only resolvers sit (the CCI's net, Nets.h): the system
// configuration lists their units there apart (SimulatorUnits.h).
template <>
struct SimulatedModuleHooksOf<Resolver> {
    static constexpr SimulatedModuleHooks<Resolver> kHooks = {
        simhooks::InputsByConnector::yes(),
        simhooks::AnalogInput(&Resolver::takeAnalogInput),
        simhooks::DigitalInput::none(),
        simhooks::SerialSend::none(),
        simhooks::SerialChannels::none(),
        simhooks::StatusByte<Resolver>(&Resolver::setStatusByte),
        simhooks::DiagnosticBits::none(),
        simhooks::ChannelIndex::none(),
        simhooks::ConsoleCommands(&Resolver::kConsoleCommands),
        simhooks::OpPanel::none(),
        simhooks::FunctionBlocks::none(),
        simhooks::OwnNet(5),
        simhooks::VersionConfig(ResolverSW_Version::kCfgId),
    };
};

// How a simulated net keeps the type (NetModuleType.h): its modules, made at
// place 5 of the net's order; the net's NMT and SYNC frames reach them before
// the operator units.
template <>
struct NetModuleTypeOf<IO_MODULE_RESOLVER> {
    typedef NetModuleType<Resolver, &NetUnits::unitsResolver, 5, NetFrames::kBeforeOperatorUnits> Type;
};

#endif
