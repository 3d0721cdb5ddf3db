#include "HelvikRig/RBOpSimSetup.h"

#include "Base/keys/IKeyHandle.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "HelvikRig/SimulatedItems.h"
#include "KMInterface/KeyMap.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/IOpPanel.h"
#include "ZelGeneral/can/OpPanel.h"

namespace {

const std::int32_t kOpSimMiddlePositions[] = {404, 405, 406, 410, 411, 412, 416, 417, 418};

// The three blocks of the key grid, one after the other.
const RigDecoderKey kRigDecoderKeys[] = {
    {32, 1, 0, 4},   {33, 3, 0, 5},   {34, 2, 0, 6},   {35, 4, 0, 7},   {36, 5, 0, 8},   {37, 6, 1, 4},
    {99, 45, 1, 5},  {-1, 0, 1, 6},   {-1, 0, 1, 7},   {38, 44, 1, 8},  {46, 12, 5, 4},  {47, 13, 5, 5},
    {56, 9, 5, 7},   {41, 10, 5, 8},  {52, 17, 6, 4},  {53, 18, 6, 5},  {57, 14, 6, 7},  {42, 11, 6, 8},
    {50, 15, 7, 4},  {51, 16, 7, 5},  {60, 21, 7, 7},  {-1, 0, 7, 8},

    {63, 19, 8, 4},  {64, 20, 8, 5},  {61, 22, 8, 7},  {71, 23, 0, 11}, {-1, 0, 0, 12},  {-1, 0, 0, 13},
    {76, 25, 0, 14}, {78, 26, 0, 15}, {89, 8, 1, 11},  {72, 27, 1, 12}, {73, 28, 1, 13}, {77, 29, 1, 14},
    {79, 30, 1, 15}, {81, 31, 2, 11}, {75, 24, 2, 15},

    {83, 33, 3, 11}, {82, 32, 3, 15}, {92, 35, 4, 11}, {84, 34, 4, 15}, {105, 37, 5, 11}, {95, 36, 5, 15},
    {101, 38, 6, 11}, {97, 39, 6, 15}, {102, 40, 7, 11}, {98, 41, 7, 15}, {106, 42, 8, 11}, {86, 43, 8, 15},
};

} // namespace

const RigDecoderKey* getRigDecoderKeys(std::int32_t& count)
{
    count = static_cast<std::int32_t>(sizeof kRigDecoderKeys / sizeof kRigDecoderKeys[0]);
    return kRigDecoderKeys;
}

void setupOperatorPanelMode()
{
    setLeverMiddlePositions();
    defineDecoderKeys();
}

void setLeverMiddlePositions()
{
    Net* central = simulatorNet(Nets::kCentralNet);
    for (std::int32_t id : kOpSimMiddlePositions) {
        if (SimulatedDiginItem* input = digitalInputOf(central, id)) {
            input->setValue(true);
        }
    }
}

void defineDecoderKeys()
{
    NoKeyHandle noHandling;
    KeyMap keyMap(noHandling);
    ZelList<std::int32_t> panels;
    if (IOpPanel().panelsOfType(panels, OpPanel::kDecT2Panel) == 0) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Number of OPs: 0");
    }
    for (const RigDecoderKey& key : kRigDecoderKeys) {
        OpSim::instance()->addDecoderKeyToPanels(panels, key.key, key.label, key.row, key.column, keyMap);
    }
}
