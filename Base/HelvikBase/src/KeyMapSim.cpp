/*
 * Feeds virtual keys and characters into the key map's event methods, where a virtual key's
 * release counts as state 1 and its press as state 0.
 */
#include "HelvikBase/KeyMapSim.h"

KeyMapSim::KeyMapSim(std::int32_t receiverProcessId)
    : helvik_keys::KeyHandleHolder(receiverProcessId), IKeyMap(handler)
{
    buildReverseTables();
}

KeyMapSim::~KeyMapSim() = default;

void KeyMapSim::key(int virtualKeyCode, bool up) { virtualKeyEvent(virtualKeyCode, up ? 1 : 0); }

void KeyMapSim::character(int code) { keyboardKeyEvent(code, 0); }

void KeyMapSim::character(int code, int state) { keyboardKeyEvent(code, state); }
