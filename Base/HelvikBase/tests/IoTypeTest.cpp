#include "HelvikBase/IoType.h"

#include <gtest/gtest.h>

#include "HelvikTestSupport.h"

namespace {

TEST(IoTypeTest, RangesAndValueTypesOfEachType)
{
    struct Row {
        std::int32_t ioType;
        std::int32_t maximum;
        std::int32_t minimum;
        std::int32_t centre;
        std::int32_t valueType;
    };
    const Row rows[] = {
        {VoReResolver, 35999, 0, 0, 0},         {VoReEncoder, 65535, -65536, 0, 0},
        {VoReAnalogIn, 1000, 0, 0, 0},          {VoDecT2AnalogIn, 1023, 0, 0, 0},
        {VoDecT2DigitalIn, 1, 0, 0, 2},         {VoDecT2Freq, 20000, 0, 0, 0},
        {VoDecT2PWM, 100, 0, 0, 0},             {VoIoT2AnalogIn12Bit, 4095, 0, 0, 0},
        {VoIoT2DigOutAsAnalog, 2047, -2047, 0, 0}, {VoIoT2TruePWMDouble, 100, -100, 0, 0},
        {VoDecT2LeverAxis, 1023, 0, 511, 0},    {VoDecT2SComType, 255, 0, 0, 0},
        {VoIoDccmDigitalOut, 1, 0, 0, 2},       {VoDecT3LeverAxis, 1023, 0, 511, 0},
        {VoPowIoPowerPWM, 255, 0, 0, 0},        {VoPowIoHBridge_4_0_A, 1023, -1023, 0, 0},
        {VoPwmIoAnalogInAsDigitalIn, 1, 0, 0, 2}, {VoMmiIoVoltageAnalogIn, 4095, 0, 0, 0},
        {VoMmiIoCurrentPWM, 2047, 0, 0, 0},     {VoMmiIoEncoder, 65535, 0, 0, 0},
    };
    helviktest::Checks checks;
    for (const Row& row : rows) {
        EXPECT_EQ(row.maximum, maxValueOf(row.ioType)) << row.ioType;
        EXPECT_EQ(row.minimum, minValueOf(row.ioType)) << row.ioType;
        EXPECT_EQ(row.centre, centreValueOf(row.ioType)) << row.ioType;
        EXPECT_EQ(row.valueType, valueTypeOf(row.ioType)) << row.ioType;
    }
    EXPECT_EQ(0u, checks.count());
    for (std::int32_t type : {static_cast<std::int32_t>(CustomIo), 65, -1}) {
        checks.clear();
        EXPECT_EQ(0, maxValueOf(type));
        EXPECT_EQ(0, minValueOf(type));
        EXPECT_EQ(0, centreValueOf(type));
        EXPECT_EQ(-1, valueTypeOf(type));
        EXPECT_EQ(4u, checks.count());
    }
}

TEST(IoTypeTest, ModuleNumbersOfTheFamilies)
{
    struct Row {
        std::int32_t ioType;
        std::int32_t unit;
        std::int32_t moduleNumber;
    };
    const Row rows[] = {
        {VoReResolver, 3, 33},        {VoReEncoder, 4, -1},         {VoDecT2Encoder, 7, 167},
        {VoDecT2SComType, 0, 160},    {VoIoT2Counter, 2, 172},      {VoDecT3AnalogOut, 1, 191},
        {VoPowIoDigitalIn, 0, 220},   {VoPwmIoTruePWM, 5, 235},     {VoMmiIoCounter, 7, 247},
        {VoMmiIoCounter, 8, -1},      {VoIoDccmAnalogIn, 0, -1},    {CustomIo, 0, -1},
        {VoIoT2AnalogIn10Bit, -1, -1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.moduleNumber, moduleNumberOf(row.ioType, row.unit)) << row.ioType << "/" << row.unit;
    }
}

} // namespace
