// The J1939 messages the simulator knows (J1939MsgName, 0 to 67) and the
// 16-bit ids of their parameters: 265 ids from 0x8000 to 0x8108 in 57
// groups, one group per message, declared in a fixed order (the groups of
// messages 34, 37, 38 and 48 out of index order). A group's count is the
// capacity of its message's parameter map. The values are constants; the
// layout is checked at compile time.
#ifndef HELVIKRIG_J1939IDS_H
#define HELVIKRIG_J1939IDS_H

#include <cstddef>
#include <cstdint>

// Numbers the messages and lays their parameters out in one unbroken run of 16-bit ids, so that an
// id alone tells which message it belongs to. The group table is the centre: the count lookup
// searches it by message, and the compile-time checks walk it in row order. The id constants at
// the end are literals that have to agree with the table by hand. The enumerators name only some
// of the messages; the table also has rows for numbers without a name, such as 6 and 12.
enum J1939MsgName : std::int32_t {
    J1939_TP_CM = 0,
    J1939_TP_DT = 1,
    J1939_TSC1 = 2,
    J1939_EEC1 = 3,
    J1939_EEC2 = 4,
    J1939_ET1 = 5,
    J1939_EFL_P1 = 7,
    J1939_LFE1 = 8,
    J1939_IC1 = 9,
    J1939_VEP1 = 10,
    J1939_HOURS = 11,
    J1939_DM1 = 13,
    J1939_REQUEST = 16,
    J1939_DPFC1 = 29,
    J1939_AT1S = 30,
    J1939_AT1T1I = 34,
    J1939_DEF_WARNINGS = 41,
    J1939_DEF_RESTRICTIONS = 42,
    J1939_SERVICE = 43,
    J1939_PREHEAT = 44,
    J1939_MESSAGE_COUNT = 68
};

struct J1939ParameterGroup {
    std::int32_t message;
    std::uint16_t count;
    std::uint16_t firstId;
};

// Each row starts where the one before it ends: message 36 has 3 ids from 0x805E, so the next row,
// message 34, starts at 0x8061. Sorting the rows by message would break this. Raising one count
// shifts the first id of every later row, and the constants in j1939id that lie behind it must be
// moved too.
constexpr J1939ParameterGroup kJ1939ParameterGroups[] = {
    {2, 5, 0x8000},   {3, 4, 0x8005},   {4, 6, 0x8009},   {5, 6, 0x800F},   {6, 1, 0x8015},   {7, 5, 0x8016},
    {8, 2, 0x801B},   {9, 2, 0x801D},   {10, 3, 0x801F},  {11, 2, 0x8022},  {12, 4, 0x8024},  {18, 4, 0x8028},
    {19, 1, 0x802C},  {20, 3, 0x802D},  {21, 3, 0x8030},  {22, 1, 0x8033},  {23, 4, 0x8034},  {24, 9, 0x8038},
    {25, 8, 0x8041},  {26, 1, 0x8049},  {27, 3, 0x804A},  {28, 1, 0x804D},  {29, 7, 0x804E},  {30, 3, 0x8055},
    {32, 2, 0x8058},  {33, 1, 0x805A},  {35, 3, 0x805B},  {36, 3, 0x805E},  {34, 9, 0x8061},  {39, 1, 0x806A},
    {40, 1, 0x806B},  {41, 2, 0x806C},  {42, 2, 0x806E},  {43, 3, 0x8070},  {44, 1, 0x8073},  {37, 13, 0x8074},
    {38, 22, 0x8081}, {45, 5, 0x8097},  {46, 1, 0x809C},  {47, 1, 0x809D},  {49, 9, 0x809E},  {50, 6, 0x80A7},
    {51, 6, 0x80AD},  {52, 3, 0x80B3},  {53, 4, 0x80B6},  {54, 4, 0x80BA},  {55, 6, 0x80BE},  {56, 6, 0x80C4},
    {57, 18, 0x80CA}, {58, 2, 0x80DC},  {59, 1, 0x80DE},  {60, 13, 0x80DF}, {61, 17, 0x80EC}, {62, 2, 0x80FD},
    {65, 4, 0x80FF},  {66, 5, 0x8103},  {48, 1, 0x8108},
};
constexpr std::size_t kJ1939GroupCount = sizeof kJ1939ParameterGroups / sizeof kJ1939ParameterGroups[0];

// The count of a message's group (0 for a message without one).
constexpr std::uint16_t j1939GroupCount(std::int32_t message)
{
    // The first row with the message number decides, so a message belongs in the table once.
    for (const J1939ParameterGroup& group : kJ1939ParameterGroups) {
        if (group.message == message) {
            return group.count;
        }
    }
    // Reached for messages such as J1939_TP_CM (0) and J1939_DM1 (13), which have no row.
    return 0;
}

constexpr bool j1939GroupsAreConsecutive()
{
    std::uint32_t next = 0x8000;
    for (const J1939ParameterGroup& group : kJ1939ParameterGroups) {
        if (group.firstId != next) {
            return false;
        }
        next += group.count;
    }
    // The end is one past the last id: 0x8000 + 265 = 0x8109. This also catches a wrong count in
    // the last row, which no following row would reveal.
    return next == 0x8109;
}
static_assert(kJ1939GroupCount == 57, "57 parameter groups");
static_assert(j1939GroupsAreConsecutive(), "the parameter ids run from 0x8000 to 0x8108 without a gap");

// The parameters the engine simulator sends.
namespace j1939id {
constexpr std::uint16_t kEngineSpeed = 0x8007;
constexpr std::uint16_t kPedalPosition = 0x800C;
constexpr std::uint16_t kPercentLoad = 0x800D;
constexpr std::uint16_t kCoolantTemperature = 0x800F;
constexpr std::uint16_t kFuelTemperature = 0x8010;
constexpr std::uint16_t kOilTemperature = 0x8012;
constexpr std::uint16_t kFuelPressure = 0x8016;
constexpr std::uint16_t kOilPressure = 0x8018;
constexpr std::uint16_t kFuelRate = 0x801B;
constexpr std::uint16_t kBoostPressure = 0x801D;
constexpr std::uint16_t kIntakeManifoldTemperature = 0x801E;
constexpr std::uint16_t kBatteryVoltage = 0x8021;
constexpr std::uint16_t kEngineHours = 0x8022;
// Third id of message 29, whose group runs from 0x804E to 0x8054.
constexpr std::uint16_t kRegenerationStatus = 0x8050;
constexpr std::uint16_t kFilterStatus = 0x8051;
constexpr std::uint16_t kRegenerationInhibit = 0x8052;
constexpr std::uint16_t kHighExhaustTemperature = 0x8053;
constexpr std::uint16_t kSoot = 0x8055;
constexpr std::uint16_t kAsh = 0x8056;
constexpr std::uint16_t kDefLevel = 0x8061;
// Belongs to message 41 together with kDefWarning, whereas the two restriction ids after them
// belong to message 42; a lookup needs the matching message.
constexpr std::uint16_t kDefRestriction = 0x806C;
constexpr std::uint16_t kDefWarning = 0x806D;
constexpr std::uint16_t kDefQualityRestriction = 0x806E;
constexpr std::uint16_t kDefTamperingRestriction = 0x806F;
constexpr std::uint16_t kAshLoadFilterExchange = 0x8070;
constexpr std::uint16_t kEngineOilExchange = 0x8071;
constexpr std::uint16_t kPreHeatActive = 0x8073;
} // namespace j1939id

static_assert(j1939GroupCount(J1939_EEC1) == 4, "message 3's group");

#endif
