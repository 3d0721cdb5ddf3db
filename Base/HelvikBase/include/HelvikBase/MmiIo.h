// MmiIo: the simulated MMI I/O module (module type 32), task
// "Net<n>_MmiIo_process_<unit + 1>" (priority 39), configured by the init
// record App downloads by SDO into object 0x2203 (100-byte buffer, 32
// bytes written; nothing beyond the downloaded length is read); it runs as
// every SdoConfiguredModule does.
//
// SYNC brings the digital inputs, analog groups 0-2, 10 ms, the status
// frame, 10 ms. The module status frame is 01 32 78 D2 04 5A. Output frame
// 1 (fc 4) writes the used outputs 0-23 to the net's digital items 323,
// 335, 334, 327, 331, 319, 307, 311, 299, 303, 302, 306, 328, 326, 320,
// 324, 316, 310, 300, 308, 292, 304, 298, 293; frame 2 (fc 6) the PWM
// outputs to 315, 312, 339, 336 (digital or analog as their modes say).
#ifndef HELVIKBASE_MMIIO_H
#define HELVIKBASE_MMIIO_H

#include <cstdint>

#include "Base/config/VersionConfiguration.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "HelvikBase/AnalogInputGroups.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/ConsoleModuleCommands.h"
#include "HelvikBase/MmiIoChannels.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/SdoIoModule.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "ZelGeneral/database/ZelDataBase.h"

class Net;
class SimulatedAinItem;
class SimulatedDiginItem;

class MmiIo : public SdoIoModule<MmiIoDigitalIn, MmiIoStatus> {
public:
    static constexpr std::int32_t kTypeCode = mmiio::kModuleType;
    // Net::get's failed check for a unit of this type the net lacks, a
    // line of this type's own.
    static void reportMissing(HwUnitNo unit);
    static constexpr TaskPriority kPriority = TaskPriority::kMmiIo;
    static constexpr std::uint16_t kInitObject = mmiio::kInitObject;
    static constexpr std::int32_t kInitSize = 100;

    MmiIo();
    // The console commands on the type's modules (ConsoleModuleCommands.h).
    static constexpr ConsoleModuleCommands kConsoleCommands = {"I/O (MmiIo)", 37, 41, 44, 48};

    // A tool's value of an input item (ToolInputs.h).
    static bool takeAnalogInput(Net& net, const SimulatedAinItem& item);
    static bool takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value);
    // The type's outputs have diagnostic bits: the status byte and mask of
    // the output of the connector code, left as they are for a connector
    // without one (every connector of this type).
    static void findDiagnosticBit(std::int32_t code, std::int32_t& byteIndex, std::uint8_t& mask);
    // The names of the type's channel types (ChannelTypeNames.h).
    static constexpr ChannelTypeName kChannelTypeNames[] = {
        {VoMmiIoDigitalIn, "VoMmiIoDigitalIn", ChannelTypeName::kDigitalInput, "MmiIoDigIn"},
        {VoMmiIoDigitalOut, "VoMmiIoDigitalOut", ChannelTypeName::kDigitalOutput, "MmiDigOut"},
        {VoMmiIoCurrentAnalogIn, "VoMmiIoCurrentAnalogIn", ChannelTypeName::kAnalogInput, "MmiIoCAIn"},
        {VoMmiIoVoltageAnalogIn, "VoMmiIoVoltageAnalogIn", ChannelTypeName::kAnalogInput, "MmiIoVAIn"},
        {VoMmiIoTruePWM, "VoMmiIoTruePWM", ChannelTypeName::kAnalogOutput, "MmiIoTPwm"},
        {VoMmiIoCurrentPWM, "VoMmiIoCurrentPWM", ChannelTypeName::kAnalogOutput, "MmiIoCPwm"},
        {VoMmiIoCounter, "VoMmiIoCounter", ChannelTypeName::kNoSection, nullptr},
        {VoMmiIoEncoder, "VoMmiIoEncoder", ChannelTypeName::kNoSection, nullptr},
    };

    void start(std::uint16_t net, std::int32_t unitIndex);

    // Below 5 group 0, 5-9 group 1, above 9 group 2.
    void setAnalogInput(std::int32_t index, std::int32_t value);
    void setExtraAnalogValue(std::int32_t value);

protected:
    void applyInitData(const std::uint8_t* record, std::int32_t length) override;
    void sendOnSync() override;
    void publishOutputs(Outputs& outputs, int block) override;

private:
    MmiIoOut1 m_out1;
    MmiIoOut2 m_out2;
    AnalogInputGroups<MmiIoAnalogIn, mmiio::kAnalogGroups> m_analog;
};

// What the simulator asks of the type (SimulatedModuleHooks.h): those of
// every SDO-configured I/O module type (SdoIoModule.h).
template <>
struct SimulatedModuleHooksOf<MmiIo> {
    static constexpr SimulatedModuleHooks<MmiIo> kHooks =
        sdoIoModuleHooks<MmiIo>(simhooks::AnalogInput(&MmiIo::takeAnalogInput), MmiIoSW_Version::kCfgId);
};

// How a simulated net keeps the type (NetModuleType.h): its modules, made at
// place 3 of the net's order; the net's NMT and SYNC frames reach them after
// the operator units.
template <>
struct NetModuleTypeOf<IO_MODULE_MMIIO> {
    typedef NetModuleType<MmiIo, &NetUnits::unitsMmiIo, 3, NetFrames::kAfterOperatorUnits> Type;
};

#endif
