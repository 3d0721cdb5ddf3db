// The operator-panel mode's set-up of the rig, after the rig table exists
// (on the main thread):
//
//     setupOperatorPanelMode();   // setLeverMiddlePositions, defineDecoderKeys
//
// setLeverMiddlePositions: the middle-position inputs of the first panel's
// pipe-loader, drill and jog levers (404, 405, 406, 410, 411, 412, 416,
// 417, 418 of the central net) set to 1, so the levers start in their
// middle; ids the rig table does not define are skipped.
//
// defineDecoderKeys: the 49 decoder keys of every configured operator panel
// of type 1, placed on the panel's key grid in the order of the machine key
// map's decoder positions, each with the label bitmap of its key. Key
// number -1 is a decoder position without a machine key; such buttons have
// no label and all take the first position that the key map marks -1.
// Without a panel of type 1 it reports "Number of OPs: 0" and adds nothing.
#ifndef HELVIKRIG_RBOPSIMSETUP_H
#define HELVIKRIG_RBOPSIMSETUP_H

#include <cstdint>

struct RigDecoderKey {
    std::int32_t key;
    std::int32_t label;
    std::int32_t row;
    std::int32_t column;
};

void setupOperatorPanelMode();
void setLeverMiddlePositions();
void defineDecoderKeys();

// The decoder keys in the order they are added.
const RigDecoderKey* getRigDecoderKeys(std::int32_t& count);

#endif
