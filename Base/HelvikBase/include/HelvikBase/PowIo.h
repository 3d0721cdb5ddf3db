// PowIo: the simulated power I/O module (module type 30), task
// "Net<n>_PowIo_process_<unit + 1>" (priority 39), configured by the init
// record App downloads by SDO into object 0x2201 (50-byte buffer); it runs
// as every SdoConfiguredModule does.
//
// SYNC brings the digital inputs, 10 ms, the status frame, 10 ms. The
// module status frame is 01 F0 78 78 D2 04 00. Output frames 1 (fc 4) and
// 2 (fc 6) go to the net's items 290, 301, 295, 296, 307, 313, 308, 302
// and 287, 289, 284, 292 (digital or analog as each output's mode says),
// the H-bridge value to analog item 286.
#ifndef HELVIKBASE_POWIO_H
#define HELVIKBASE_POWIO_H

#include <cstdint>

#include "Base/config/VersionConfiguration.h"
#include "Base/iomodules/PowIoLayout.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/ConsoleModuleCommands.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/PowIoChannels.h"
#include "HelvikBase/SdoIoModule.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "ZelGeneral/database/ZelDataBase.h"

class Net;
class SimulatedDiginItem;

class PowIo : public SdoIoModule<PowIoDigitalIn, PowIoStatus> {
public:
    static constexpr std::int32_t kTypeCode = powio::kModuleType;
    // Net::get's failed check for a unit of this type the net lacks, a
    // line of this type's own.
    static void reportMissing(HwUnitNo unit);
    static constexpr TaskPriority kPriority = TaskPriority::kPowIo;
    static constexpr std::uint16_t kInitObject = powio::kInitObject;
    static constexpr std::int32_t kInitSize = 50;

    PowIo();
    // The console commands on the type's modules (ConsoleModuleCommands.h).
    static constexpr ConsoleModuleCommands kConsoleCommands = {"I/O (PowIo)", 36, 40, 43, 47};

    // A tool's value of an input item (ToolInputs.h).
    static bool takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value);
    // The type's outputs have diagnostic bits: the status byte and mask of
    // the output of the connector code, left as they are for a connector
    // without one.
    static void findDiagnosticBit(std::int32_t code, std::int32_t& byteIndex, std::uint8_t& mask);
    // The names of the type's channel types (ChannelTypeNames.h).
    static constexpr ChannelTypeName kChannelTypeNames[] = {
        {VoPowIoDigitalIn, "VoPowIoDigitalIn", ChannelTypeName::kDigitalInput, "PowIoDigIn"},
        {VoPowIoDigitalOut, "VoPowIoDigitalOut", ChannelTypeName::kNoSection, nullptr},
        {VoPowIoPowerPWM, "VoPowIoPowerPWM", ChannelTypeName::kAnalogOutput, "PowIoPPwm"},
        {VoPowIoTruePWM, "VoPowIoTruePWM", ChannelTypeName::kAnalogOutput, "PowIoTPwm"},
        {VoPowIoCurrentPWM_1, "VoPowIoCurrentPWM_1", ChannelTypeName::kAnalogOutput, "PowIoCPwm1"},
        {VoPowIoCurrentPWM_2, "VoPowIoCurrentPWM_2", ChannelTypeName::kAnalogOutput, "PowIoCPwm2"},
        {VoPowIoCurrentPWM_3, "VoPowIoCurrentPWM_3", ChannelTypeName::kAnalogOutput, "PowIoCPwm3"},
        {VoPowIoHBridge_1_4_A, "VoPowIoHBridge_1_4_A", ChannelTypeName::kAnalogOutput, "PowIoHPwm1"},
        {VoPowIoHBridge_2_7_A, "VoPowIoHBridge_2_7_A", ChannelTypeName::kAnalogOutput, "PowIoHPwm2"},
        {VoPowIoHBridge_4_0_A, "VoPowIoHBridge_4_0_A", ChannelTypeName::kAnalogOutput, "PowIoHPwm3"},
    };

    void start(std::uint16_t net, std::int32_t unitIndex);

protected:
    void applyInitData(const std::uint8_t* record, std::int32_t length) override;
    void sendOnSync() override;
    void publishOutputs(Outputs& outputs, int block) override;

private:
    PowIoOut1 m_out1;
    PowIoOut2 m_out2;
};

// What the simulator asks of the type (SimulatedModuleHooks.h): those of
// every SDO-configured I/O module type (SdoIoModule.h).
template <>
struct SimulatedModuleHooksOf<PowIo> {
    static constexpr SimulatedModuleHooks<PowIo> kHooks =
        sdoIoModuleHooks<PowIo>(simhooks::AnalogInput::none(), PowIoSW_Version::kCfgId);
};

// How a simulated net keeps the type (NetModuleType.h): its modules, made at
// place 1 of the net's order; the net's NMT and SYNC frames reach them after
// the operator units.
template <>
struct NetModuleTypeOf<IO_MODULE_POWIO> {
    typedef NetModuleType<PowIo, &NetUnits::unitsPowIo, 1, NetFrames::kAfterOperatorUnits> Type;
};

#endif
