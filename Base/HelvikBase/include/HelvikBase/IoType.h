// IoType: the channel type of a simulated signal, 0 to 64. It fixes the
// module family of the signal, the range of its value and the database
// value type (0 long, 2 bool) of its items.
//
// Module families (base module number, module type code): resolver 0-2
// (30, units 0-3 only, type 3); DecT2 3-10, 23, 24 (160, 11); IoT2 11-22,
// 30-33 (170, 12); DecT3 34-39 (190, 21); PowIo 40-49 (220, 30); PwmIo
// 50-56 (230, 31); MmiIo 57-64 (240, 32); IoDccm 26-29 and custom I/O 25
// have no module number (-1). A module number is base + unit for units 0-7
// (resolver 0-3), else -1.
//
// The four range functions assert (source "HelvikBase/Source/SimulatedItem")
// for CustomIo and for values outside 0 to 64, answering 0 (maximum,
// minimum, centre) or -1 (value type).
#ifndef HELVIKBASE_IOTYPE_H
#define HELVIKBASE_IOTYPE_H

#include <cstdint>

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
    VoMmiIoEncoder = 64
};

// Module type codes of the families.
constexpr std::int32_t kModuleTypeResolver = 3;
constexpr std::int32_t kModuleTypeDecT2 = 11;
constexpr std::int32_t kModuleTypeIoT2 = 12;
constexpr std::int32_t kModuleTypeDecT3 = 21;
constexpr std::int32_t kModuleTypePowIo = 30;
constexpr std::int32_t kModuleTypePwmIo = 31;
constexpr std::int32_t kModuleTypeMmiIo = 32;

std::int32_t maxValueOf(std::int32_t ioType);
std::int32_t minValueOf(std::int32_t ioType);
std::int32_t centreValueOf(std::int32_t ioType);
// 2 (bool) or 0 (long).
std::int32_t valueTypeOf(std::int32_t ioType);

// The module number of the family's unit; -1 when none.
std::int32_t moduleNumberOf(std::int32_t ioType, std::int32_t unit);
// The index of the channel within its module group; -1 when none.
std::int32_t channelIndexOf(std::int32_t channel, std::int32_t ioType);

#endif
