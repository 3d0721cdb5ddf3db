// DecoderT3: the simulated DecT3 decoder (module type 21), task
// "Net<n>_DecoderT3_process_<unit + 1>" (priority 41).
//
// It answers SYNC from the start: the digital inputs, the four analog
// groups, the encoder and the keyboard, a 10 ms pause, the status frame
// and a 10 ms pause; a stopped decoder (state 4) is always silent. Output
// frames (fc 4) are taken after the first NMT: data[0] 0 the 56 digital
// outputs (net items 224-279), 1 the two PWM outputs (on/off to items 280,
// 281, values to analog items 282, 283), other values only restart the
// 500 ms output watchdog, whose expiry writes both blocks off once. Init
// messages: 0 analog enables, 1 and 2 digital modes, 3 keyboard, 6 and 7
// periods and modes of every channel (and the supervision time, data[7]),
// 8 request (data[1] bit 0 digital inputs and keyboard, bit 1 analog, bit
// 3 status). It runs as every SimulatedDecoder does.
#ifndef HELVIKBASE_DECODERT3_H
#define HELVIKBASE_DECODERT3_H

#include <cstdint>

#include "Base/config/VersionConfiguration.h"
#include "Base/iomodules/DecT3Layout.h"
#include "HelvikBase/ChannelTypeNames.h"
#include "HelvikBase/DecT3Channels.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/SimulatedDecoder.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "HelvikBase/oppanel/OpSimPanelType.h"
#include "ZelGeneral/can/OpPanel.h"
#include "ZelGeneral/database/ZelDataBase.h"

// What SimulatedDecoder needs to know of the DecT3; its encoder is not
// sent on request, and a stopped DecT3 is always silent.
struct DecT3Decoder {
    using DigitalIn = DecT3DigitalIn;
    using AnalogIn = DecT3AnalogIn;
    using PinValues = DecT3Encoder;
    using Keyboard = DecT3Keyboard;
    using Status = DecT3Status;
    static constexpr std::int32_t kModuleType = dect3::kModuleType;
    static constexpr const char* kTaskName = "Net%1ld_DecoderT3_process_%1ld";
    static constexpr int kAnalogGroups = dect3::kAnalogGroups;
    static constexpr std::uint16_t kOutputFunction = dect3::kOutputFunction;
    static constexpr std::uint16_t kMessageFunction = dect3::kMessageFunction;
    static constexpr std::uint16_t kRegisteredFunctions[] = {dect3::kOutputFunction};
    static constexpr std::uint8_t kAnalogEnablesMessage = dect3::kAnalogEnablesMessage;
    static constexpr std::uint8_t kPinModesMessage = dect3::kFirstModesMessage;
    static constexpr std::uint8_t kPeriodsMessage = dect3::kPeriodsMessage;
    static constexpr std::uint8_t kModesMessage = dect3::kModesMessage;
    static constexpr std::uint8_t kPinValuesRequest = 0;
    static constexpr std::uint8_t kStatusRequest = 0x08;
    // Whether the init messages carry the silent-when-stopped flag.
    static constexpr bool kHasSilentFlag = false;
};

class Net;
class SimulatedAinItem;
class SimulatedDiginItem;

class DecoderT3 : public SimulatedDecoder<DecT3Decoder> {
public:
    // Net::get's failed check for a unit of this type the net lacks, a
    // line of this type's own.
    static void reportMissing(HwUnitNo unit);
    DecoderT3();
    // The operator panel on decoders of the type (OpSimPanelType.h): panel
    // type 3, "LED 1" .. "LED 56" on channels 224-279 (type 36),
    // "LED_FEED_1", "LED_FEED_2" on 280, 281 and "FEED_DUTY_CYCLE_1",
    // "FEED_DUTY_CYCLE_2" on 282, 283 (type 39).
    static constexpr OpSimPanelType kOpPanel = {OpPanel::kDecT3Panel,
                                                56,
                                                224,
                                                VoDecT3DigitalOut,
                                                {{VoDecT3DigitalOut, 280, "LED_FEED_1", false},
                                                 {VoDecT3DigitalOut, 281, "LED_FEED_2", false},
                                                 {VoDecT3AnalogOut, 282, "FEED_DUTY_CYCLE_1", true},
                                                 {VoDecT3AnalogOut, 283, "FEED_DUTY_CYCLE_2", true}},
                                                4,
                                                false,
                                                VoDecT3LeverAxis,
                                                VoDecT3DigitalIn,
                                                VoDecT3AnalogIn};
    // The index of the channel of a connector code above 96 within its
    // group (IoType.h: channelIndexOf), -1 for another: analog and lever
    // types 161-184 give 0-23, digital and encoder types 185-207 give 0-22
    // and 173-184 give 23-34.
    static std::int32_t channelIndexOf(std::int32_t channel, std::int32_t ioType);
    // A tool's value of an input item (ToolInputs.h).
    static bool takeAnalogInput(Net& net, const SimulatedAinItem& item);
    static bool takeDigitalInput(Net& net, const SimulatedDiginItem& item, bool value);
    // The names of the type's channel types (ChannelTypeNames.h).
    static constexpr ChannelTypeName kChannelTypeNames[] = {
        {VoDecT3AnalogIn, "VoDecT3AnalogIn", ChannelTypeName::kAnalogInput, "Dec3AnalogIn"},
        {VoDecT3DigitalIn, "VoDecT3DigitalIn", ChannelTypeName::kDigitalInput, "Dec3DigitalIn"},
        {VoDecT3DigitalOut, "VoDecT3DigitalOut", ChannelTypeName::kDigitalOutput, "DecT3DigOut"},
        {VoDecT3Encoder, "VoDecT3Encoder", ChannelTypeName::kAnalogInput, "Dec3Encoder"},
        {VoDecT3LeverAxis, "VoDecT3LeverAxis", ChannelTypeName::kAnalogInput, "Dec3LevAx"},
        {VoDecT3AnalogOut, "VoDecT3AnalogOut", ChannelTypeName::kDigitalOutput, "DecT3AnalogOut"},
    };

    // The pin is the input item's channel index: 20, 21 feed encoder value
    // 0; 1, 2 value 1; 6, 7 value 2; other pins nothing.
    void setEncoderByPin(std::int32_t pin, std::int32_t value);

private:
    void configure(const CanMail& init) override;
    bool takeOutputs(const CanMail& frame) override;
    void clearOutputs() override;
    void publishOutputs(Outputs& outputs) override;

    DecT3DigitalOut m_digitalOut;
    DecT3AnalogOut m_analogOut;
};

// What the simulator asks of the type (SimulatedModuleHooks.h).
template <>
struct SimulatedModuleHooksOf<DecoderT3> {
    static constexpr SimulatedModuleHooks<DecoderT3> kHooks = {
        simhooks::InputsByConnector::yes(),
        simhooks::AnalogInput(&DecoderT3::takeAnalogInput),
        simhooks::DigitalInput(&DecoderT3::takeDigitalInput),
        simhooks::SerialSend::none(),
        simhooks::SerialChannels::none(),
        simhooks::StatusByte<DecoderT3>(&DecoderT3::setStatusByte),
        simhooks::DiagnosticBits::none(),
        simhooks::ChannelIndex(&DecoderT3::channelIndexOf),
        simhooks::ConsoleCommands(&DecoderT3::kConsoleCommands),
        simhooks::OpPanel(&DecoderT3::kOpPanel),
        simhooks::FunctionBlocks::none(),
        simhooks::OwnNet::none(),
        simhooks::VersionConfig(DecT3SW_Version::kCfgId),
    };
};

// How a simulated net keeps the type (NetModuleType.h): its modules, made at
// place 7 of the net's order; the net's NMT and SYNC frames reach them before
// the operator units.
template <>
struct NetModuleTypeOf<IO_MODULE_DECT3> {
    typedef NetModuleType<DecoderT3, &NetUnits::unitsDecT3, 7, NetFrames::kBeforeOperatorUnits> Type;
};

#endif
