// KeyMapConsoleSink: hands the keys that the keyboard process reads from the
// program's console to the key map: characters as keyboard key events,
// other keys as virtual key events, each with state 0 for a press and 1 for
// a release.
#ifndef BASE_STARTUP_KEYMAPCONSOLESINK_H
#define BASE_STARTUP_KEYMAPCONSOLESINK_H

#include "ZelGeneral/can/IConsoleKeySink.h"

class IKeyMapBase;

class KeyMapConsoleSink : public IConsoleKeySink {
public:
    explicit KeyMapConsoleSink(IKeyMapBase& keyMap) : m_keyMap(keyMap) {}

    void onCharacter(std::uint16_t code, bool released) override;
    void onKey(std::uint16_t virtualKeyCode, bool released) override;

private:
    IKeyMapBase& m_keyMap;
};

#endif
