// PwmIo: the simulated PWM I/O module (module type 31), task
// "Net<n>_PwmIo_process_<unit + 1>" (priority 39), configured by the init
// record App downloads by SDO into object 0x2202 (100-byte buffer); it runs
// as every SdoConfiguredModule does, with one output frame (fc 4).
//
// SYNC brings the digital inputs, analog groups 0 and 1, 10 ms, the status
// frame, 10 ms. The module status frame is 01 F0 78 78 D2 04 00. Outputs
// 0-15 go to the net's items 285, 287, 286, 291, 299, 284, 307, 292, 319,
// 300, 327, 312, 320, 335, 328, 336 (digital or analog as each output's
// mode says).
#ifndef HELVIKBASE_PWMIO_H
#define HELVIKBASE_PWMIO_H

#include <cstdint>

#include "Base/config/VersionConfiguration.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "HelvikBase/AnalogInputGroups.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/ConsoleModuleCommands.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/PwmIoChannels.h"
#include "HelvikBase/SdoIoModule.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "ZelGeneral/database/ZelDataBase.h"

class Net;
class SimulatedAinItem;
class SimulatedDiginItem;

class PwmIo : public SdoIoModule<PwmIoDigitalIn, PwmIoStatus> {
public:
    static constexpr std::int32_t kTypeCode = pwmio::kModuleType;
    // Net::get's failed check for a unit of this type the net lacks, a
    // line of this type's own.
    static void reportMissing(HwUnitNo unit);
    static constexpr TaskPriority kPriority = TaskPriority::kPwmIo;
    static constexpr std::uint16_t kInitObject = pwmio::kInitObject;
    static constexpr std::int32_t kInitSize = 100;

    PwmIo();
    // The console commands on the type's modules (ConsoleModuleCommands.h).
    static constexpr ConsoleModuleCommands kConsoleCommands = {"I/O (PwmIo)", 35, 39, 42, 46};

    // A tool's value of an input item (ToolInputs.h).
    static bool takeAnalogInput(Net& net, const SimulatedAinItem& item);
    static bool takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value);
    // The type's outputs have diagnostic bits: the status byte and mask of
    // the output of the connector code, left as they are for a connector
    // without one (every connector of this type).
    static void findDiagnosticBit(std::int32_t code, std::int32_t& byteIndex, std::uint8_t& mask);
    // The names of the type's channel types (ChannelTypeNames.h).
    static constexpr ChannelTypeName kChannelTypeNames[] = {
        {VoPwmIoPWMAsDigitalIn, "VoPwmIoPWMAsDigitalIn", ChannelTypeName::kDigitalInput, "PwmIoPDigIn"},
        {VoPwmIoDigitalOut, "VoPwmIoDigitalOut", ChannelTypeName::kNoSection, nullptr},
        {VoPwmIoTruePWM, "VoPwmIoTruePWM", ChannelTypeName::kAnalogOutput, "PwmIoTPwm"},
        {VoPwmIoCurrentPWM, "VoPwmIoCurrentPWM", ChannelTypeName::kAnalogOutput, "PwmIoCPwm"},
        {VoPwmIoCurrentAnalogIn, "VoPwmIoCurrentAnalogIn", ChannelTypeName::kAnalogInput, "PwmIoCAIn"},
        {VoPwmIoVoltageAnalogIn, "VoPwmIoVoltageAnalogIn", ChannelTypeName::kAnalogInput, "PwmIoVAIn"},
        {VoPwmIoAnalogInAsDigitalIn, "VoPwmIoAnalogInAsDigitalIn", ChannelTypeName::kDigitalInput, "PwmIoADigIn"},
    };

    void start(std::uint16_t net, std::int32_t unitIndex);

    // Analog channel 0-7, handed to both groups.
    void setAnalogInput(std::int32_t channel, std::int32_t value);

protected:
    void applyInitData(const std::uint8_t* record, std::int32_t length) override;
    void sendOnSync() override;
    void publishOutputs(Outputs& outputs, int block) override;

private:
    AnalogInputGroups<PwmIoAnalogIn, pwmio::kAnalogGroups> m_analog;
    PwmIoOut m_out;
};

// What the simulator asks of the type (SimulatedModuleHooks.h): those of
// every SDO-configured I/O module type (SdoIoModule.h).
template <>
struct SimulatedModuleHooksOf<PwmIo> {
    static constexpr SimulatedModuleHooks<PwmIo> kHooks =
        sdoIoModuleHooks<PwmIo>(simhooks::AnalogInput(&PwmIo::takeAnalogInput), PwmIoSW_Version::kCfgId);
};

// How a simulated net keeps the type (NetModuleType.h): its modules, made at
// place 2 of the net's order; the net's NMT and SYNC frames reach them after
// the operator units.
template <>
struct NetModuleTypeOf<IO_MODULE_PWMIO> {
    typedef NetModuleType<PwmIo, &NetUnits::unitsPwmIo, 2, NetFrames::kAfterOperatorUnits> Type;
};

#endif
