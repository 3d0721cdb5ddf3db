// The numbers that name the I/O modules across the system: the channel
// types of the I/O table's points (IoType), the module type codes of the
// I/O module classes (IoModuleTypeCode) and the unit number of each kind's
// first module (iounit). App's I/O table, its module objects and Helvik's
// simulated modules use the same numbers; each module type's description
// (IoModuleType.h, beside its layout) says which of them are its own.
#ifndef BASE_IOMODULES_IOMODULECODES_H
#define BASE_IOMODULES_IOMODULECODES_H

#include <cstddef>
#include <cstdint>

// Channel types 0..64: which module type and which kind of channel a point
// is, the same numbers for App's I/O table and Helvik's simulated signals
// (the power I/O module's modes follow 40..49 in this order). IO_TYPE_NONE
// (65) is the "none" answer of operations that return one.
enum IoType : std::int32_t {
    VoReResolver = 0,
    VoReEncoder = 1,
    VoReAnalogIn = 2,
    VoDecT2AnalogIn = 3,
    VoDecT2DigitalIn = 4,
    VoDecT2CounterIn = 5,
    VoDecT2DigitalOut = 6,
    VoDecT2Timer = 7,
    VoDecT2Encoder = 8,
    VoDecT2Freq = 9,
    VoDecT2PWM = 10,
    VoIoT2AnalogIn10Bit = 11,
    VoIoT2AnalogIn12Bit = 12,
    VoIoT2Encoder = 13,
    VoIoT2DigitalInLowSideSensor = 14,
    VoIoT2DigitalOutSinking = 15,
    VoIoT2DigitalIn = 16,
    VoIoT2DigitalOut = 17,
    VoIoT2DigOutAsAnalog = 18,
    VoIoT2PWMDouble = 19,
    VoIoT2TruePWMDouble = 20,
    VoIoT2PWMSingle = 21,
    VoIoT2TruePWMSingle = 22,
    VoDecT2LeverAxis = 23,
    VoDecT2SComType = 24,
    CustomIo = 25,
    VoIoDccmDigitalInPNP = 26,
    VoIoDccmDigitalInNPN = 27,
    VoIoDccmAnalogIn = 28,
    VoIoDccmDigitalOut = 29,
    VoIoT2Counter = 30,
    VoIoT2FreqInput = 31,
    VoIoT2RegRefPWMDouble = 32,
    VoIoT2RegRefTruePWMDouble = 33,
    VoDecT3AnalogIn = 34,
    VoDecT3DigitalIn = 35,
    VoDecT3DigitalOut = 36,
    VoDecT3Encoder = 37,
    VoDecT3LeverAxis = 38,
    VoDecT3AnalogOut = 39,
    VoPowIoDigitalIn = 40,
    VoPowIoDigitalOut = 41,
    VoPowIoPowerPWM = 42,
    VoPowIoTruePWM = 43,
    VoPowIoCurrentPWM_1 = 44,
    VoPowIoCurrentPWM_2 = 45,
    VoPowIoCurrentPWM_3 = 46,
    VoPowIoHBridge_1_4_A = 47,
    VoPowIoHBridge_2_7_A = 48,
    VoPowIoHBridge_4_0_A = 49,
    VoPwmIoPWMAsDigitalIn = 50,
    VoPwmIoDigitalOut = 51,
    VoPwmIoTruePWM = 52,
    VoPwmIoCurrentPWM = 53,
    VoPwmIoCurrentAnalogIn = 54,
    VoPwmIoVoltageAnalogIn = 55,
    VoPwmIoAnalogInAsDigitalIn = 56,
    VoMmiIoDigitalIn = 57,
    VoMmiIoDigitalOut = 58,
    VoMmiIoCurrentAnalogIn = 59,
    VoMmiIoVoltageAnalogIn = 60,
    VoMmiIoTruePWM = 61,
    VoMmiIoCurrentPWM = 62,
    VoMmiIoCounter = 63,
    VoMmiIoEncoder = 64,
    IO_TYPE_NONE = 65
};

// The I/O module types, the one list of them, one line a type in the order
// in which App creates their module objects and a boom lists its module
// numbers: X(Name, code constant, type code, place in the central module
// lists, -1 for none). Each type's description (IoModuleType.h) is its
// layout's kType (IoModuleDescriptionOf); every reader that must handle
// each type expands this list, taking a value of its own for each type
// from its traits template, declared by the reader and never defined,
// specialised in the type's own header of that reader, which the reader
// includes by name (IoModuleTypeValues.h: a type without its
// specialisation is a build error that names it). docs/io.md lists them.
#define KALDER_IO_MODULE_TYPES(X)                                                                                      \
    X(IoT2, IO_MODULE_IOT2, 12, 0)                                                                                     \
    X(Resolver, IO_MODULE_RESOLVER, 3, 1)                                                                              \
    X(DecT2, IO_MODULE_DECT2, 11, 2)                                                                                   \
    X(DecT3, IO_MODULE_DECT3, 21, 5)                                                                                   \
    X(PowIo, IO_MODULE_POWIO, 30, 6)                                                                                   \
    X(PwmIo, IO_MODULE_PWMIO, 31, 7)                                                                                   \
    X(MmiIo, IO_MODULE_MMIIO, 32, 8)                                                                                   \
    X(Mu, IO_MODULE_MU, 13, 3)                                                                                         \
    X(MuT2, IO_MODULE_MUT2, 22, 4)                                                                                     \
    X(Dccm, IO_MODULE_IODCCM, 0, -1)

// The type codes of the I/O module classes, the module types of the I/O
// modules (the MU lever modules in their two kinds among them).
#define KALDER_IO_MODULE_CODE(Name, constant, code, centralPlace) constant = code,
enum IoModuleTypeCode : std::int32_t { KALDER_IO_MODULE_TYPES(KALDER_IO_MODULE_CODE) };
#undef KALDER_IO_MODULE_CODE

// One entry of the list: a type's code and its place in the central module
// lists.
struct IoModuleTypeEntry {
    IoModuleTypeCode code;
    std::int32_t centralPlace;
};

#define KALDER_IO_MODULE_ENTRY(Name, constant, code, centralPlace) {constant, centralPlace},
constexpr IoModuleTypeEntry kIoModuleTypeEntries[] = {KALDER_IO_MODULE_TYPES(KALDER_IO_MODULE_ENTRY)};
#undef KALDER_IO_MODULE_ENTRY
constexpr std::size_t kIoModuleTypeCount = sizeof kIoModuleTypeEntries / sizeof kIoModuleTypeEntries[0];

// The unit number of the first module of each I/O module kind, on the
// central net and on every boom that has the kind: the kind's module in
// position p (from 0) is unit first + p.
namespace iounit {
constexpr std::int32_t kFirstResolver = 30;
constexpr std::int32_t kFirstMu = 90;
constexpr std::int32_t kFirstMuT2 = 91;
constexpr std::int32_t kFirstDecT2 = 160;
constexpr std::int32_t kFirstIoT2 = 170;
constexpr std::int32_t kFirstDecT3 = 190;
constexpr std::int32_t kFirstPowIo = 220;
constexpr std::int32_t kFirstPwmIo = 230;
constexpr std::int32_t kFirstMmiIo = 240;

// How many units a kind may have from its first one on: four resolvers,
// eight of each of the other kinds above.
constexpr std::int32_t kResolverUnits = 4;
constexpr std::int32_t kUnitsOfKind = 8;

// Whether the unit is one of the count units from a kind's first one.
constexpr bool isUnitOfKind(std::int32_t unit, std::int32_t first, std::int32_t count = kUnitsOfKind)
{
    return unit >= first && unit < first + count;
}
} // namespace iounit

#endif
