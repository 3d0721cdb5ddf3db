// KeyMapSim: the simulator's key map: the framework's key map with its
// default tables, feeding a KeyHandleSim for the receiver process. It is
// also the receiver of the window's keyboard input: a window key (a
// virtual-key number) goes through the virtual-key table with its state
// (0 down, 1 up), a typed character through the keyboard table as a press,
// so Enter, the arrows and F1 to F4 come from the keys, Escape, Backspace
// and printable characters (code - 532) from the characters.
#ifndef HELVIKBASE_KEYMAPSIM_H
#define HELVIKBASE_KEYMAPSIM_H

#include <cstdint>

#include "Base/keys/IKeyMap.h"
#include "Gfx/IGfxKeyMap.h"
#include "HelvikBase/KeyHandleSim.h"

namespace helvik_keys {

// Holds the handler so that it exists before the key map is built over it.
struct KeyHandleHolder {
    explicit KeyHandleHolder(std::int32_t receiver) : handler(receiver) {}
    KeyHandleSim handler;
};

} // namespace helvik_keys

class KeyMapSim : private helvik_keys::KeyHandleHolder, public IKeyMap, public IGfxKeyMap {
public:
    explicit KeyMapSim(std::int32_t receiverProcessId);
    ~KeyMapSim() override;

    void key(int virtualKeyCode, bool up) override;
    void character(int code) override;
    void character(int code, int state) override;

    KeyHandleSim& getKeyHandle() { return handler; }
};

#endif
