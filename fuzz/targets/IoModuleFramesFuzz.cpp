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

// A module made on the rig (the modules that download their configuration
// over a download that keeps the blocks), then its frames.
template <typename Rig>
void runDecoderFrames(Rig& rig, bool master, const std::uint8_t* data, std::size_t size)
{
    rig.make(master);
    runFrames(rig, data, size);
}

void runIoT2(bool master, const std::uint8_t* data, std::size_t size)
{
    DecoderModuleRig<VoIoT2> rig(171, {-91, -92, -93, -94, -98, -99, -100, -101, -326, -327, -328, -329});
    rig.analogIn(VoIoT2AnalogIn10Bit, 23, 0);
    rig.analogIn(VoIoT2Encoder, 18, 1);
    rig.analogOut(VoIoT2PWMDouble, 128, 0);
    rig.digitalIn(VoIoT2DigitalIn, 110, 0);
    rig.digitalIn(VoIoT2DigitalInLowSideSensor, 29, 1);
    rig.digitalOut(VoIoT2DigitalOut, 108, 0);
    runDecoderFrames(rig, master, data, size);
}

void runPowIo(bool master, const std::uint8_t* data, std::size_t size)
{
    fsmtest::SdoModuleRig<VoPowIo> rig(221, {-66, -105, -106, -110, -111});
    rig.analogOut(VoPowIoCurrentPWM_2, 287, 0);
    rig.analogOut(VoPowIoHBridge_1_4_A, 286, 1);
    rig.analogOut(VoPowIoPowerPWM, 301, 2);
    rig.digitalIn(VoPowIoDigitalIn, 292, 0);
    rig.digitalOut(VoPowIoDigitalOut, 302, 0);
    runDecoderFrames(rig, master, data, size);
}

void runPwmIo(bool master, const std::uint8_t* data, std::size_t size)
{
    fsmtest::SdoModuleRig<VoPwmIo> rig(231, {-68, -70, -115, -116, -120, -121});
    rig.analogIn(VoPwmIoVoltageAnalogIn, 311, 0);
    rig.digitalIn(VoPwmIoPWMAsDigitalIn, 319, 0);
    rig.digitalOut(VoPwmIoDigitalOut, 320, 0);
    runDecoderFrames(rig, master, data, size);
}

void runMmiIo(bool master, const std::uint8_t* data, std::size_t size)
{
    fsmtest::SdoModuleRig<VoMmiIo> rig(241, {-72, -74, -125, -126, -130, -131});
    rig.analogIn(VoMmiIoCurrentAnalogIn, 285, 0);
    rig.analogIn(VoMmiIoEncoder, 298, 1);
    rig.analogIn(VoMmiIoVoltageAnalogIn, 284, 2);
    rig.analogOut(VoMmiIoCurrentPWM, 312, 0);
    rig.analogOut(VoMmiIoTruePWM, 315, 1);
    rig.digitalIn(VoMmiIoDigitalIn, 295, 0);
    rig.digitalOut(VoMmiIoDigitalOut, 323, 0);
    runDecoderFrames(rig, master, data, size);
}

void runDecT3(bool master, const std::uint8_t* data, std::size_t size)
{
    DecoderModuleRig<VoDecT3> rig(191, {-61, -62, -63, -64});
    rig.analogIn(VoDecT3AnalogIn, 161, 0);
    rig.analogIn(VoDecT3Encoder, 186, 1);
    rig.analogOut(VoDecT3AnalogOut, 282, 0);
    rig.digitalIn(VoDecT3DigitalIn, 185, 0);
    rig.digitalOut(VoDecT3DigitalOut, 224, 0);
    runDecoderFrames(rig, master, data, size);
}

void runDecT2(bool master, const std::uint8_t* data, std::size_t size)
{
    DecoderModuleRig<VoDecT2> rig(161, {-59, -60});
    rig.analogIn(VoDecT2AnalogIn, 44, 0);
    rig.analogIn(VoDecT2CounterIn, 65, 1);
    rig.analogIn(VoDecT2Encoder, 58, 2);
    rig.analogOut(VoDecT2Freq, 91, 0);
    rig.analogOut(VoDecT2PWM, 90, 1);
    rig.digitalIn(VoDecT2DigitalIn, 54, 0);
    runDecoderFrames(rig, master, data, size);
}

void runResolver(const std::uint8_t* data, std::size_t size)
{
    DecoderModuleRig<VoResolver> rig(1, {-55, -56, -57, -58});
    rig.analogIn(VoReResolver, 31, 0);
    rig.analogIn(VoReEncoder, 35, 1);
    rig.analogIn(VoReAnalogIn, 36, 2);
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
    case 0: runIoT2(master, data, size); break;
    case 1: runPowIo(master, data, size); break;
    case 2: runPwmIo(master, data, size); break;
    case 3: runMmiIo(master, data, size); break;
    case 4: runDecT3(master, data, size); break;
    case 5: runDecT2(master, data, size); break;
    default: runResolver(data, size); break;
    }
    return 0;
}
