/*
 * Loads three static key tables into the base map and then has the base derive its reverse tables.
 * Panel, keyboard and console keys go into separate tables but share the machine codes 111 to 114,
 * so a function key gives the same code from each source.
 */
#include "KMInterface/KeyMap.h"

namespace {

// The code is the incoming key and the number is the machine key code it yields: {3003, 111} turns
// decoder key 3003 into 111.
struct MachineKeyEntry {
    long code;
    long number;
};

// Decoder key number -> machine key code.
const MachineKeyEntry kMachineDecoderKeys[] = {
    {0, 32},      {1, 33},      {2, 34},      {3, 35},      {4, 36},      {5, 37},      {6, 99},
    {7, -1},      {8, -1},      {9, 38},      {10, 46},     {11, 47},     {12, 56},     {13, 41},
    {14, 52},     {15, 53},     {16, 57},     {17, 42},     {18, 50},     {19, 51},     {20, 60},
    {21, -1},     {22, 63},     {23, 64},     {24, 61},     {1000, 71},   {1001, -1},   {1002, -1},
    {1003, 76},   {1004, 78},   {1005, 89},   {1006, 72},   {1007, 73},   {1008, 77},   {1009, 79},
    {1010, 81},   {1011, 75},   {1012, 83},   {1013, 82},   {1014, 92},   {1015, 84},   {1016, 105},
    {1017, 95},   {1018, 101},  {1019, 97},   {1020, 102},  {1021, 98},   {1022, 106},  {1023, 86},
    {3000, -2},   {3001, -7},   {3002, -3},   {3003, 111},  {3004, 113},  {3005, -13},  {3006, -14},
    {3007, 114},  {3008, 112},  {3009, -6},   {3010, -4},   {3011, -5},
};

// F1..F4 (platform virtual keys).
const MachineKeyEntry kMachineFunctionKeys[] = {{112, 111}, {113, 112}, {114, 113}, {115, 114}};

// The console's function keys.
const MachineKeyEntry kMachineConsoleKeys[] = {{1059, 111}, {1060, 112}, {1061, 113}, {1062, 114}};

template <std::size_t N>
void addMachineKeys(IKeyMap::KeyTable& table, const MachineKeyEntry (&entries)[N])
{
    for (const MachineKeyEntry& entry : entries) {
        table.insert(entry.code, entry.number);
    }
}

} // namespace

KeyMap::KeyMap(IKeyHandle& handler, IKeyConsole* console, ZelStopWatch::TickSource ticks)
    : IKeyMap(handler, console, ticks)
{
    addMachineKeys(panelKeys03(), kMachineDecoderKeys);
    addMachineKeys(virtualKeysA(), kMachineFunctionKeys);
    addMachineKeys(keyboardCodes(), kMachineConsoleKeys);
    // Has to follow the three fills, because the reverse tables are derived from the entries they
    // inserted.
    buildReverseTables();
}

KeyMap::~KeyMap() = default;
