// DecoderT2: the simulated DecT2 decoder (module type 11), task
// "Net<n>_DecoderT2_process_<unit + 1>" (priority 41).
//
// It answers SYNC from the start (not only after the first NMT): the
// digital inputs, both analog groups, the three counters, both encoders
// and the keyboard, a 10 ms pause, the status frame and a 10 ms pause,
// each by its own transmission mode; then the heartbeat is due. Output
// frames (fc 4) and serial frames (fc 8) are taken after the first NMT.
// Init messages (fc 10, data[0]):
//
//     0 analog enables   1 pin modes (inputs, encoders, counters)
//     2 inputs 12-16 and keyboard   3 output modes   4, 5 serial ports
//     6, 7 periods and modes of every channel (7: also the supervision
//          time, data[7], and the silent-when-stopped flag, data[2] bit 7)
//     8 request: data[1] bit 0 digital inputs and keyboard, bit 1 analog,
//       bit 3 counters and encoders, bit 4 status
//
// Outputs 0-24 are written to the net's digital items 67-91, 25-29 to
// 97-101, 30 to 66; the analog values 0-2 (once the output modes are
// configured) to analog items 90, 91, 66. 500 ms without an output frame
// writes them off once. A serial frame goes to port 0 (connector 43) for
// the selector 0 or 2 in the low nibble of data[0], to port 1 (connector
// 42) for 1 or 3; the bytes land in the net's serial item of the port.
//
// It runs as every SimulatedDecoder does; the setters run on other threads
// and take the module lock.
#ifndef HELVIKBASE_DECODERT2_H
#define HELVIKBASE_DECODERT2_H

#include <cstdint>

#include "Base/config/VersionConfiguration.h"
#include "Base/iomodules/DecT2Layout.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/DecT2Channels.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/SimulatedDecoder.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "HelvikBase/oppanel/OpSimPanelType.h"
#include "ZelGeneral/can/OpPanel.h"
#include "ZelGeneral/database/ZelDataBase.h"

// What SimulatedDecoder needs to know of the DecT2.
struct DecT2Decoder {
    using DigitalIn = DecT2DigitalIn;
    using AnalogIn = DecT2AnalogIn;
    using PinValues = DecT2CountersAndEncoders;
    using Keyboard = DecT2Keyboard;
    using Status = DecT2Status;
    static constexpr std::int32_t kModuleType = dect2::kModuleType;
    static constexpr const char* kTaskName = "Net%1ld_DecoderT2_process_%1ld";
    static constexpr int kAnalogGroups = dect2::kAnalogGroups;
    static constexpr std::uint16_t kOutputFunction = dect2::kOutputFunction;
    static constexpr std::uint16_t kMessageFunction = dect2::kMessageFunction;
    static constexpr std::uint16_t kRegisteredFunctions[] = {dect2::kOutputFunction, 6, dect2::kSerialOutFunction};
    static constexpr std::uint8_t kAnalogEnablesMessage = dect2::kAnalogEnablesMessage;
    static constexpr std::uint8_t kPinModesMessage = dect2::kPinModesMessage;
    static constexpr std::uint8_t kPeriodsMessage = dect2::kPeriodsMessage;
    static constexpr std::uint8_t kModesMessage = dect2::kModesMessage;
    static constexpr std::uint8_t kPinValuesRequest = 0x08;
    static constexpr std::uint8_t kStatusRequest = 0x10;
    // Whether the init messages carry the silent-when-stopped flag.
    static constexpr bool kHasSilentFlag = true;
};

class Net;
class SimulatedAinItem;
class SimulatedDiginItem;
class SimulatedSComItem;

class DecoderT2 : public SimulatedDecoder<DecT2Decoder> {
public:
    // Net::get's failed check for a unit of this type the net lacks, a
    // line of this type's own.
    static void reportMissing(HwUnitNo unit);
    static constexpr std::int32_t kFirstSerialConnector = dect2::kSerialChannels[0];
    static constexpr std::int32_t kSecondSerialConnector = dect2::kSerialChannels[1];

    DecoderT2();
    // The operator panel on decoders of the type (OpSimPanelType.h): panel
    // type 1, "LED 1" .. "LED 25" on channels 67-91 and "LED_FEED" on 66
    // (digital outputs, type 6).
    static constexpr OpSimPanelType kOpPanel = {OpPanel::kDecT2Panel,
                                                25,
                                                67,
                                                VoDecT2DigitalOut,
                                                {{VoDecT2DigitalOut, 66, "LED_FEED", false}},
                                                1,
                                                true,
                                                VoDecT2LeverAxis,
                                                VoDecT2DigitalIn,
                                                VoDecT2AnalogIn};
    // A tool's value of an input item (ToolInputs.h).
    static bool takeAnalogInput(Net& net, const SimulatedAinItem& item);
    static bool takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value);
    // The names of the type's channel types (ChannelTypeNames.h).
    static constexpr ChannelTypeName kChannelTypeNames[] = {
        {VoDecT2AnalogIn, "VoDecT2AnalogIn", ChannelTypeName::kAnalogInput, "Dec2AnalogIn"},
        {VoDecT2DigitalIn, "VoDecT2DigitalIn", ChannelTypeName::kDigitalInput, "Dec2DigitalIn"},
        {VoDecT2CounterIn, "VoDecT2CounterIn", ChannelTypeName::kAnalogInput, "Dec2CounterIn"},
        {VoDecT2DigitalOut, "VoDecT2DigitalOut", ChannelTypeName::kDigitalOutput, "DecT2DigOut"},
        {VoDecT2Timer, "VoDecT2Timer", ChannelTypeName::kNoSection, nullptr},
        {VoDecT2Encoder, "VoDecT2Encoder", ChannelTypeName::kAnalogInput, "Dec2Encoder"},
        {VoDecT2Freq, "VoDecT2Freq", ChannelTypeName::kAnalogOutput, "DecT2Freq"},
        {VoDecT2PWM, "VoDecT2PWM", ChannelTypeName::kAnalogOutput, "DecT2PWM"},
        {VoDecT2LeverAxis, "VoDecT2LeverAxis", ChannelTypeName::kAnalogInput, "Dec2LevAx"},
        {VoDecT2SComType, "VoDecT2SComType", ChannelTypeName::kSerial, "VoDecT2SComType"},
    };
    // A tool's send data of a serial item: up to 8 bytes to the port of its
    // connector (1 for the first serial connector, 2 for the second) of the
    // decoder of its unit, when the net has one.
    static void takeSerialSend(Net& net, SimulatedSComItem& item);

    // The decoder's channels and both serial ports.
    void start(std::uint16_t net, std::int32_t unitIndex);

    void setCounter(std::int32_t index, std::int32_t value);
    void setEncoder(std::int32_t index, std::int32_t value);
    // Port 1 sends through serial connector 43, port 2 through 42.
    void setSerialInput(std::int32_t port, const std::uint8_t* data, std::uint8_t length);

private:
    void configure(const CanMail& init) override;
    bool takeOutputs(const CanMail& frame) override;
    void clearOutputs() override;
    void publishOutputs(Outputs& outputs) override;
    // The serial frames (fc 8).
    void handleOther(const CanMail& frame) override;

    DecT2SCom m_serial[2];
    DecT2Out m_out;
};

// What the simulator asks of the type (SimulatedModuleHooks.h); its serial
// channels, which the net enters in its serial table for each unit (Net.h),
// are ports 1 and 2 on the two serial connectors.
template <>
struct SimulatedModuleHooksOf<DecoderT2> {
    static constexpr SimulatedModuleHooks<DecoderT2> kHooks = {
        simhooks::InputsByConnector::yes(),
        simhooks::AnalogInput(&DecoderT2::takeAnalogInput),
        simhooks::DigitalInput(&DecoderT2::takeDigitalInput),
        simhooks::SerialSend(&DecoderT2::takeSerialSend),
        simhooks::SerialChannels(simhooks::SerialPorts{
            VoDecT2SComType, {DecoderT2::kFirstSerialConnector, DecoderT2::kSecondSerialConnector}}),
        simhooks::StatusByte<DecoderT2>(&DecoderT2::setStatusByte),
        simhooks::DiagnosticBits::none(),
        simhooks::ChannelIndex::none(),
        simhooks::ConsoleCommands(&DecoderT2::kConsoleCommands),
        simhooks::OpPanel(&DecoderT2::kOpPanel),
        simhooks::FunctionBlocks::none(),
        simhooks::OwnNet::none(),
        simhooks::VersionConfig(DecT2SW_Version::kCfgId),
    };
};

// How a simulated net keeps the type (NetModuleType.h): its modules, made at
// place 6 of the net's order; the net's NMT and SYNC frames reach them before
// the operator units.
template <>
struct NetModuleTypeOf<IO_MODULE_DECT2> {
    typedef NetModuleType<DecoderT2, &NetUnits::unitsDecT2, 6, NetFrames::kBeforeOperatorUnits> Type;
};

#endif
