/*
 * Maps an I/O channel type to the module family that serves it, using a table of inclusive type
 * ranges. The result points to a constant with static lifetime, so callers neither free it nor
 * need to copy it.
 */
#include "Base/iotable/IoModuleFamily.h"

namespace {

const IoModuleFamily kResolverFamily = {IO_MODULE_RESOLVER, iounit::kFirstResolver, iounit::kResolverUnits};
const IoModuleFamily kDecT2Family = {IO_MODULE_DECT2, iounit::kFirstDecT2, iounit::kUnitsOfKind};
const IoModuleFamily kIoT2Family = {IO_MODULE_IOT2, iounit::kFirstIoT2, iounit::kUnitsOfKind};
const IoModuleFamily kIoDccmFamily = {IO_MODULE_IODCCM, 0, 4};
const IoModuleFamily kDecT3Family = {IO_MODULE_DECT3, iounit::kFirstDecT3, iounit::kUnitsOfKind};
const IoModuleFamily kPowIoFamily = {IO_MODULE_POWIO, iounit::kFirstPowIo, iounit::kUnitsOfKind};
const IoModuleFamily kPwmIoFamily = {IO_MODULE_PWMIO, iounit::kFirstPwmIo, iounit::kUnitsOfKind};
const IoModuleFamily kMmiIoFamily = {IO_MODULE_MMIIO, iounit::kFirstMmiIo, iounit::kUnitsOfKind};

struct IoTypeRun {
    std::int32_t first;
    std::int32_t last;
    const IoModuleFamily* family;
};

// DecT2 and IoT2 have two rows each because their types do not form one block. Both rows share one
// family object, so VoIoT2AnalogIn10Bit and VoIoT2Counter yield the same pointer.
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
        // The first matching row wins, so a new range must not overlap an earlier one.
        if (ioType >= run.first && ioType <= run.last) {
            return run.family;
        }
    }
    // A type outside the ranges has no family, and callers must expect null.
    return nullptr;
}
