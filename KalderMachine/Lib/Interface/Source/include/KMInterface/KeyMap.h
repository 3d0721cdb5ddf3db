// KeyMap: the machine's key map over the base key map (Base/keys/IKeyMap.h).
// It gives the decoder keys of the panels 0-3 their machine key codes
// (32 .. 106; -1 a key without function, negative codes the base map's
// navigation codes), and makes F1..F4 of the keyboard, the console keys
// 1059..1062 and the decoder keys 3003, 3008, 3004, 3007 the machine keys
// 111..114:
//
//     decoder keys  0..24      32 33 34 35 36 37 99 -1 -1 38 46 47 56 41 52
//                              53 57 42 50 51 60 -1 63 64 61
//                   1000..1023 71 -1 -1 76 78 89 72 73 77 79 81 75 83 82 92
//                              84 105 95 101 97 102 98 106 86
//                   3000..3011 -2 -7 -3 111 113 -13 -14 114 112 -6 -4 -5
//
// The reverse tables then map each code to its first key number below 2000.
// The handler is the application's key handling (the machine's own in the
// program); it is not owned.
#ifndef KMINTERFACE_KEYMAP_H
#define KMINTERFACE_KEYMAP_H

#include "Base/keys/IKeyMap.h"

class KeyMap : public IKeyMap {
public:
    explicit KeyMap(IKeyHandle& handler, IKeyConsole* console = nullptr, ZelStopWatch::TickSource ticks = nullptr);
    ~KeyMap() override;
};

#endif
