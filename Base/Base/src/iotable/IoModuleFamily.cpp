#include "Base/iotable/IoModuleFamily.h"

namespace {

const IoModuleFamily kResolverFamily = {IO_MODULE_RESOLVER, iounit::kFirstResolver, 4};
const IoModuleFamily kDecT2Family = {IO_MODULE_DECT2, iounit::kFirstDecT2, 8};
const IoModuleFamily kIoT2Family = {IO_MODULE_IOT2, iounit::kFirstIoT2, 8};
const IoModuleFamily kIoDccmFamily = {IO_MODULE_IODCCM, 0, 4};
const IoModuleFamily kDecT3Family = {IO_MODULE_DECT3, iounit::kFirstDecT3, 8};
const IoModuleFamily kPowIoFamily = {IO_MODULE_POWIO, iounit::kFirstPowIo, 8};
const IoModuleFamily kPwmIoFamily = {IO_MODULE_PWMIO, iounit::kFirstPwmIo, 8};
const IoModuleFamily kMmiIoFamily = {IO_MODULE_MMIIO, iounit::kFirstMmiIo, 8};

struct IoTypeRun {
    std::int32_t first;
    std::int32_t last;
    const IoModuleFamily* family;
};

const IoTypeRun kIoTypeRuns[] = {
    {VoReResolver, VoReAnalogIn, &kResolverFamily},
    {VoDecT2AnalogIn, VoDecT2PWM, &kDecT2Family},
    {VoIoT2AnalogIn10Bit, VoIoT2TruePWMSingle, &kIoT2Family},
    {VoDecT2LeverAxis, VoDecT2SComType, &kDecT2Family},
    {VoIoDccmDigitalInPNP, VoIoDccmDigitalOut, &kIoDccmFamily},
    {VoIoT2Counter, VoIoT2RegRefTruePWMDouble, &kIoT2Family},
    {VoDecT3AnalogIn, VoDecT3AnalogOut, &kDecT3Family},
    {VoPowIoDigitalIn, VoPowIoHBridge_4_0_A, &kPowIoFamily},
    {VoPwmIoPWMAsDigitalIn, VoPwmIoAnalogInAsDigitalIn, &kPwmIoFamily},
    {VoMmiIoDigitalIn, VoMmiIoEncoder, &kMmiIoFamily},
};

} // namespace

const IoModuleFamily* ioModuleFamilyOf(std::int32_t ioType)
{
    for (const IoTypeRun& run : kIoTypeRuns) {
        if (ioType >= run.first && ioType <= run.last) {
            return run.family;
        }
    }
    return nullptr;
}
