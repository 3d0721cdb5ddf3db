// The frames of the I/O modules on the CAN nets: IoT2, PowIo, PwmIo, MmiIo,
// the decoders T2 and T3 and the resolver module. The first input byte
// picks the module (modulo 7) and whether it is on a master unit (bit 3);
// the rest are frames as the bus hands them: a function-code byte (low four
// bits), a length byte (modulo 9) and that many data bytes. The module has
// inputs and outputs of its kinds bound; each frame reaches it as the I/O
// state machine gives it (SDO answers, emergencies, PDOs), then it runs a
// cycle and writes its outputs. Every frame it sends is a CAN frame.
// The modules that download a configuration hand it to a recording
// download.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "FuzzSupport.h"
#include "IoFsm/VoDecT2.h"
#include "IoFsm/VoDecT3.h"
#include "IoFsm/VoIoT2.h"
#include "IoFsm/VoMmiIo.h"
#include "IoFsm/VoPowIo.h"
#include "IoFsm/VoPwmIo.h"
#include "IoFsm/VoResolver.h"
#include "IoFsmTest/DecoderModuleRig.h"
#include "IoFsmTest/SdoModuleRig.h"
#include "IoModuleFrames.h"

namespace {

using fsmtest::DecoderModuleRig;
using fsmtest::SdoModuleRig;

template <typename Module>
void runFrames(DecoderModuleRig<Module>& rig, const std::uint8_t* data, std::size_t size)
{
    IOBase& module = *rig.module;
    module.setOutputSupervision(false);
    module.init();
    fuzz::feedIoModuleFrames(module, static_cast<std::uint16_t>(rig.net), rig.moduleNumber, data, size, 1);
    for (const CanMail& sent : rig.sent) {
        if (sent.length > 8) {
            std::abort();
        }
    }
}

// A channel bound on the module: by which of the rig's helpers, its type,
// its connector and its element.
enum class Binding { kAnalogIn, kAnalogOut, kDigitalIn, kDigitalOut };
struct Channel {
    Binding binding;
    IoType type;
    std::int32_t connector;
    std::int32_t element;
};

template <typename Rig, std::size_t N>
void bindChannels(Rig& rig, const Channel (&channels)[N])
{
    for (const Channel& channel : channels) {
        switch (channel.binding) {
        case Binding::kAnalogIn: rig.analogIn(channel.type, channel.connector, channel.element); break;
        case Binding::kAnalogOut: rig.analogOut(channel.type, channel.connector, channel.element); break;
        case Binding::kDigitalIn: rig.digitalIn(channel.type, channel.connector, channel.element); break;
        case Binding::kDigitalOut: rig.digitalOut(channel.type, channel.connector, channel.element); break;
        }
    }
}

// A module made on the rig (the modules that download their configuration
// over a download that keeps the blocks) with its status items and
// channels, then its frames.
template <typename Rig, std::size_t N>
void runDecoderFrames(std::int32_t moduleNumber, std::initializer_list<std::int32_t> statusIds,
                      const Channel (&channels)[N], bool master, const std::uint8_t* data, std::size_t size)
{
    Rig rig(moduleNumber, statusIds);
    bindChannels(rig, channels);
    rig.make(master);
    runFrames(rig, data, size);
}

const Channel kIoT2Channels[] = {
    {Binding::kAnalogIn, VoIoT2AnalogIn10Bit, 23, 0},
    {Binding::kAnalogIn, VoIoT2Encoder, 18, 1},
    {Binding::kAnalogOut, VoIoT2PWMDouble, 128, 0},
    {Binding::kDigitalIn, VoIoT2DigitalIn, 110, 0},
    {Binding::kDigitalIn, VoIoT2DigitalInLowSideSensor, 29, 1},
    {Binding::kDigitalOut, VoIoT2DigitalOut, 108, 0}};

const Channel kPowIoChannels[] = {
    {Binding::kAnalogOut, VoPowIoCurrentPWM_2, 287, 0},
    {Binding::kAnalogOut, VoPowIoHBridge_1_4_A, 286, 1},
    {Binding::kAnalogOut, VoPowIoPowerPWM, 301, 2},
    {Binding::kDigitalIn, VoPowIoDigitalIn, 292, 0},
    {Binding::kDigitalOut, VoPowIoDigitalOut, 302, 0}};

const Channel kPwmIoChannels[] = {
    {Binding::kAnalogIn, VoPwmIoVoltageAnalogIn, 311, 0},
    {Binding::kDigitalIn, VoPwmIoPWMAsDigitalIn, 319, 0},
    {Binding::kDigitalOut, VoPwmIoDigitalOut, 320, 0}};

const Channel kMmiIoChannels[] = {
    {Binding::kAnalogIn, VoMmiIoCurrentAnalogIn, 285, 0},
    {Binding::kAnalogIn, VoMmiIoEncoder, 298, 1},
    {Binding::kAnalogIn, VoMmiIoVoltageAnalogIn, 284, 2},
    {Binding::kAnalogOut, VoMmiIoCurrentPWM, 312, 0},
    {Binding::kAnalogOut, VoMmiIoTruePWM, 315, 1},
    {Binding::kDigitalIn, VoMmiIoDigitalIn, 295, 0},
    {Binding::kDigitalOut, VoMmiIoDigitalOut, 323, 0}};

const Channel kDecT3Channels[] = {
    {Binding::kAnalogIn, VoDecT3AnalogIn, 161, 0},
    {Binding::kAnalogIn, VoDecT3Encoder, 186, 1},
    {Binding::kAnalogOut, VoDecT3AnalogOut, 282, 0},
    {Binding::kDigitalIn, VoDecT3DigitalIn, 185, 0},
    {Binding::kDigitalOut, VoDecT3DigitalOut, 224, 0}};

const Channel kDecT2Channels[] = {
    {Binding::kAnalogIn, VoDecT2AnalogIn, 44, 0},
    {Binding::kAnalogIn, VoDecT2CounterIn, 65, 1},
    {Binding::kAnalogIn, VoDecT2Encoder, 58, 2},
    {Binding::kAnalogOut, VoDecT2Freq, 91, 0},
    {Binding::kAnalogOut, VoDecT2PWM, 90, 1},
    {Binding::kDigitalIn, VoDecT2DigitalIn, 54, 0}};

const Channel kResolverChannels[] = {
    {Binding::kAnalogIn, VoReResolver, 31, 0},
    {Binding::kAnalogIn, VoReEncoder, 35, 1},
    {Binding::kAnalogIn, VoReAnalogIn, 36, 2}};

void runResolver(const std::uint8_t* data, std::size_t size)
{
    DecoderModuleRig<VoResolver> rig(1, {-55, -56, -57, -58});
    bindChannels(rig, kResolverChannels);
    rig.module = std::make_unique<VoResolver>(&rig, rig.net, rig.moduleNumber, rig.fsm.table, rig.io.access());
    runFrames(rig, data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size == 0) {
        return 0;
    }
    const bool master = (data[0] & 8) != 0;
    switch (data[0] % 7) {
    case 0:
        runDecoderFrames<DecoderModuleRig<VoIoT2>>(
            171, {-91, -92, -93, -94, -98, -99, -100, -101, -326, -327, -328, -329}, kIoT2Channels, master, data,
            size);
        break;
    case 1:
        runDecoderFrames<SdoModuleRig<VoPowIo>>(221, {-66, -105, -106, -110, -111}, kPowIoChannels, master, data,
                                                size);
        break;
    case 2:
        runDecoderFrames<SdoModuleRig<VoPwmIo>>(231, {-68, -70, -115, -116, -120, -121}, kPwmIoChannels, master,
                                                data, size);
        break;
    case 3:
        runDecoderFrames<SdoModuleRig<VoMmiIo>>(241, {-72, -74, -125, -126, -130, -131}, kMmiIoChannels, master,
                                                data, size);
        break;
    case 4:
        runDecoderFrames<DecoderModuleRig<VoDecT3>>(191, {-61, -62, -63, -64}, kDecT3Channels, master, data, size);
        break;
    case 5:
        runDecoderFrames<DecoderModuleRig<VoDecT2>>(161, {-59, -60}, kDecT2Channels, master, data, size);
        break;
    default: runResolver(data, size); break;
    }
    return 0;
}
