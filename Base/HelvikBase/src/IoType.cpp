/*
 * Answers questions about numeric I/O types and channels: the value range, the centre, the value
 * type, the module number and the channel's index within its module. The value functions share
 * isValueType, which reports an unusable type and makes them return a fallback. Apart from that
 * report the functions keep no changing state, so they can be called in any order.
 */
#include "HelvikBase/IoType.h"

#include <initializer_list>
#include <type_traits>

#include "Base/iomodules/IoModuleTypes.h"
#include "HelvikBase/NetModuleTypes.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kIoTypeSource[] = "HelvikBase/Source/SimulatedItem";

bool ioTypeInRange(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

// False after the assertion for CustomIo and beyond 0..64.
bool isValueType(std::int32_t ioType, std::int32_t line)
{
    if (ioType == CustomIo || !ioTypeInRange(ioType, 0, IO_TYPE_NONE - 1)) {
        DebugInfo::reportAssertValue(kIoTypeSource, line, ioType);
        return false;
    }
    return true;
}

} // namespace

std::int32_t maxValueOf(std::int32_t ioType)
{
    // Passing __LINE__ from here lets the assertion point to the function that was asked, not to
    // the shared check.
    if (!isValueType(ioType, __LINE__)) {
        return 0;
    }
    if (ioType == 0) {
        return 35999;
    }
    if (isIoTypeIn(ioType, {1, 5, 7, 8, 13, 30, 31, 37, 63, 64})) {
        return 65535;
    }
    if (ioType == 2) {
        return 1000;
    }
    if (isIoTypeIn(ioType, {3, 11, 23, 34, 38}) || ioTypeInRange(ioType, 43, 49)) {
        return 1023;
    }
    if (ioType == 9) {
        return 20000;
    }
    if (isIoTypeIn(ioType, {10, 20, 22, 39})) {
        return 100;
    }
    if (isIoTypeIn(ioType, {12, 28, 59, 60})) {
        return 4095;
    }
    if (isIoTypeIn(ioType, {18, 19, 21, 32, 33, 61, 62}) || ioTypeInRange(ioType, 52, 55)) {
        return 2047;
    }
    if (isIoTypeIn(ioType, {24, 42})) {
        return 255;
    }
    // Types without a range of their own end here with a maximum of 1, which together with a
    // minimum of 0 makes them on/off values.
    return 1;
}

std::int32_t minValueOf(std::int32_t ioType)
{
    if (!isValueType(ioType, __LINE__)) {
        return 0;
    }
    // These lists must stay in step with maxValueOf: type 20 runs from -100 to 100 and types 47 to
    // 49 from -1023 to 1023. A type in none of them starts at 0.
    if (isIoTypeIn(ioType, {1, 8, 13, 37})) {
        return -65536;
    }
    if (isIoTypeIn(ioType, {18, 19, 32, 33})) {
        return -2047;
    }
    if (ioType == 20) {
        return -100;
    }
    if (ioTypeInRange(ioType, 47, 49)) {
        return -1023;
    }
    return 0;
}

std::int32_t centreValueOf(std::int32_t ioType)
{
    if (!isValueType(ioType, __LINE__)) {
        return 0;
    }
    // 511 is the integer half of 1023, the maximum that maxValueOf gives for types 23 and 38.
    return isIoTypeIn(ioType, {23, 38}) ? 511 : 0;
}

std::int32_t valueTypeOf(std::int32_t ioType)
{
    if (!isValueType(ioType, __LINE__)) {
        return -1;
    }
    return isIoTypeIn(ioType, {4, 6, 14, 15, 16, 17, 26, 27, 29, 35, 36, 40, 41, 50, 51, 56, 57, 58}) ? 2 : 0;
}

std::int32_t moduleNumberOf(std::int32_t ioType, std::int32_t unit)
{
    const IoModuleType* type = ioModuleTypeOfChannel(ioType);
    // -1 stands both for a channel type that belongs to no module type and for a module type
    // without module numbers of its own.
    if (type == nullptr || !type->ownModuleNumbers) {
        return -1;
    }
    return type->moduleNumberOf(unit);
}

std::int32_t channelIndexOf(std::int32_t channel, std::int32_t ioType)
{
    struct Row {
        std::int32_t index;
        std::initializer_list<std::int32_t> channels;
    };
    // The rows' initializer_list members do not own their elements; the backing arrays live as
    // long as kRows because it is static.
    static const Row kRows[] = {
        {0, {0, 7, 12, 31, 35, 36, 44, 54}}, {1, {1, 6, 13, 32, 37, 45, 55}}, {2, {2, 9, 33, 38, 46, 56}},
        {3, {3, 8, 34, 39, 47, 57}},         {4, {4, 11, 40, 48, 58}},        {5, {5, 10, 41, 49, 59}},
        {6, {50, 60}},                       {7, {51, 61}},                   {8, {52, 62}},
        {9, {53, 63}},                       {10, {64}},                      {11, {65}},
        {12, {92}},                          {13, {93}},                      {14, {94}},
        {15, {95}},                          {16, {96}},
    };
    // Channels 0 to 96 are settled by the table alone, without regard to ioType: 47 gives index 3,
    // while 70 is in no row and gives -1.
    if (ioTypeInRange(channel, 0, 96)) {
        for (const Row& row : kRows) {
            if (isIoTypeIn(channel, row.channels)) {
                return row.index;
            }
        }
        return -1;
    }
    std::int32_t index = -1;
    anyNetModuleType([channel, ioType, &index](auto* type) {
        using Module = std::remove_pointer_t<decltype(type)>;
        constexpr simhooks::ChannelIndex ofChannel = hooksOf<Module>().channelIndex;
        // Module types without a channelIndex hook are skipped at compile time. The lambda reports
        // true once a hook gives an index of 0 or more.
        if constexpr (ofChannel.given()) {
            index = ofChannel.get()(channel, ioType);
        }
        return index >= 0;
    });
    return index;
}
