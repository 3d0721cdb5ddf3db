// IoT2: the simulated IoT2 I/O module (module type 12), a node of its net
// with the task "Net<n>_IoT2_process_<unit + 1>" (priority 39).
//
// It sends its heartbeat at start, takes command frames (fc 10) from then
// on, and output frames (fc 4, fc 6) and SYNC only after the first NMT
// frame, which never changes its state. On SYNC it sends analog group 0,
// analog group 1, the digital inputs and the encoders, pauses 10 ms, sends
// the status frame and pauses 10 ms, each group by its own transmission
// mode; then the heartbeat is due. Commands:
//
//     0  channels: outputs 2, analog groups, digital inputs, encoders
//     1  outputs 1 and digital inputs 0-7
//     2  outputs 1 and 2, digital inputs 8-15
//     3  transmission settings: periods, modes, heartbeat period (byte 5,
//        ms), supervision time (byte 4, 10 ms) and the silent-when-stopped
//        flag (byte 6 bit 7)
//     8  encoder setting
//     9  module status reply  01 3C 30 30 30 32 32 (bytes settable)
//     10 module information reply after 20 ms: 02, version major and
//        minor, article number, serial number (high bytes first)
//
// A stopped module (state 4) with the silent-when-stopped flag answers
// neither SYNC nor commands 9 and 10; its heartbeat goes on. An output
// frame restarts its 500 ms watchdog; when one expires the frame's outputs
// are written off once. With the SYNC supervision switch on and a
// supervision time set, a module that misses SYNC for that time stops.
// A disconnected module drops every frame and sends nothing.
//
// The setters run on other threads (the database change dispatcher, the
// console, the nets) and take the module lock, as the frame handling does.
// The event dispatcher is the one the module's function-block program
// receives its inputs through; it is not owned.
#ifndef HELVIKBASE_IOT2_H
#define HELVIKBASE_IOT2_H

#include <cstdint>

#include "Base/iomodules/IoT2Layout.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/ConsoleModuleCommands.h"
#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/IoT2Inputs.h"
#include "HelvikBase/IoT2Outputs.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "HelvikBase/SyncSupervisedModule.h"
#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/database/ZelDataBase.h"

class Net;
class SimulatedAinItem;
class SimulatedDiginItem;

namespace zel::events {
class IEventDispatcher;
} // namespace zel::events

class IoT2 : public SyncSupervisedModule {
public:
    static constexpr std::int32_t kTypeCode = iot2::kModuleType;
    // Net::get's failed check for a unit of this type the net lacks, a
    // line of this type's own.
    static void reportMissing(HwUnitNo unit);
    static constexpr TaskPriority kPriority = TaskPriority::kIoT2;
    static constexpr std::int32_t kOutputWatchdogMs = 500;
    static constexpr std::uint16_t kReplyLength = 7;

    explicit IoT2(zel::events::IEventDispatcher* dispatcher = nullptr);
    // The console commands on the type's modules (ConsoleModuleCommands.h).
    static constexpr ConsoleModuleCommands kConsoleCommands = {"I/O (IoT2)", 34, 38, 45, 49};

    // A tool's value of an input item (ToolInputs.h).
    static bool takeAnalogInput(Net& net, const SimulatedAinItem& item);
    static bool takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value);
    // The type's outputs have diagnostic bits: the status byte and mask of
    // the output of the connector code, left as they are for a connector
    // without one.
    static void findDiagnosticBit(std::int32_t code, std::int32_t& byteIndex, std::uint8_t& mask);
    // The names of the type's channel types (ChannelTypeNames.h).
    static constexpr ChannelTypeName kChannelTypeNames[] = {
        {VoIoT2AnalogIn10Bit, "VoIoT2AnalogIn10Bit", ChannelTypeName::kAnalogInput, "Io2AnalogIn10Bit"},
        {VoIoT2AnalogIn12Bit, "VoIoT2AnalogIn12Bit", ChannelTypeName::kAnalogInput, "Io2AnalogIn12Bit"},
        {VoIoT2Encoder, "VoIoT2Encoder", ChannelTypeName::kAnalogInput, "Io2Encoder"},
        {VoIoT2DigitalInLowSideSensor, "VoIoT2DigitalInLowSideSensor", ChannelTypeName::kDigitalInput, "IoT2DigInLSS"},
        {VoIoT2DigitalOutSinking, "VoIoT2DigitalOutSinking", ChannelTypeName::kDigitalOutput, "IoT2DigOutS"},
        {VoIoT2DigitalIn, "VoIoT2DigitalIn", ChannelTypeName::kDigitalInput, "IoT2DigitalIn"},
        {VoIoT2DigitalOut, "VoIoT2DigitalOut", ChannelTypeName::kDigitalOutput, "IoT2DigOut"},
        {VoIoT2DigOutAsAnalog, "VoIoT2DigOutAsAnalog", ChannelTypeName::kAnalogOutput, "Io2DigAnalog"},
        {VoIoT2PWMDouble, "VoIoT2PWMDouble", ChannelTypeName::kAnalogOutput, "Io2PWMDouble"},
        {VoIoT2TruePWMDouble, "VoIoT2TruePWMDouble", ChannelTypeName::kAnalogOutput, "Io2TPWMDouble"},
        {VoIoT2PWMSingle, "VoIoT2PWMSingle", ChannelTypeName::kAnalogOutput, "Io2PWMSingle"},
        {VoIoT2TruePWMSingle, "VoIoT2TruePWMSingle", ChannelTypeName::kAnalogOutput, "Io2TPWMSingle"},
        {VoIoT2Counter, "VoIoT2Counter", ChannelTypeName::kAnalogInput, "IoT2Counter"},
        {VoIoT2FreqInput, "VoIoT2FreqInput", ChannelTypeName::kAnalogInput, "IoT2FreqInput"},
        {VoIoT2RegRefPWMDouble, "VoIoT2RegRefPWMDouble", ChannelTypeName::kAnalogOutput, "Io2RegRef"},
        {VoIoT2RegRefTruePWMDouble, "VoIoT2RegRefTruePWMDouble", ChannelTypeName::kAnalogOutput, "Io2TRegRef"},
    };

    void start(std::uint16_t net, std::int32_t unitIndex);

    void setDigitalInput(std::int32_t channel, std::int32_t value);
    void setAnalogInput(std::int32_t channel, std::int32_t value);
    void setEncoder(std::int32_t channel, std::int32_t value);
    void setStatusByte(std::int32_t position, std::uint8_t value);
    void setModuleStatusByte(std::int32_t position, std::uint8_t value);
    // Marks channel 0 of analog group 0 or 1 as a 12-bit input.
    void setAnalogGroup12Bit(std::int32_t group);
    bool isAnalogGroup12Bit(std::int32_t group) const;

    zel::events::IEventDispatcher* getDispatcher() const { return m_dispatcher; }

private:
    void handle(const CanMail& mail) override;
    void handleCommand(const CanMail& command);
    void onSync();
    void checkOutputs() override;
    void writeOutputs1();
    void writeOutputs2();

    IoT2Out1 m_out1;
    IoT2Out2 m_out2;
    IoT2Encoder m_encoder;
    HeartbeatProducer m_heartbeat;
    IoT2Status m_status;
    CanMail m_moduleInformation;
    IoT2AnalogIn m_analog[2];
    IoT2DigitalIn1 m_digital;
    CanMail m_moduleStatus;
    zel::events::IEventDispatcher* m_dispatcher;
    ZelStopWatch m_watchdog1;
    ZelStopWatch m_watchdog2;
};

// What the simulator asks of the type (SimulatedModuleHooks.h); its units
// run function blocks: each gets the FBD file objects and an FBD actor
// (fbd/FbdSdoObjects.h, fbd/FbdActors.h).
template <>
struct SimulatedModuleHooksOf<IoT2> {
    static constexpr SimulatedModuleHooks<IoT2> kHooks = {
        simhooks::InputsByConnector::none(),
        simhooks::AnalogInput(&IoT2::takeAnalogInput),
        simhooks::DigitalInput(&IoT2::takeDigitalInput),
        simhooks::SerialSend::none(),
        simhooks::SerialChannels::none(),
        simhooks::StatusByte<IoT2>(&IoT2::setStatusByte),
        simhooks::DiagnosticBits(&IoT2::findDiagnosticBit),
        simhooks::ChannelIndex::none(),
        simhooks::ConsoleCommands(&IoT2::kConsoleCommands),
        simhooks::OpPanel::none(),
        simhooks::FunctionBlocks::yes(),
        simhooks::OwnNet::none(),
        simhooks::VersionConfig::none(),
    };
};

// How a simulated net keeps the type (NetModuleType.h): its modules, made at
// place 0 of the net's order; the net's NMT and SYNC frames reach them before
// the operator units.
template <>
struct NetModuleTypeOf<IO_MODULE_IOT2> {
    typedef NetModuleType<IoT2, &NetUnits::unitsIoT2, 0, NetFrames::kBeforeOperatorUnits> Type;
};

#endif
