#include "Base/startup/KeyMapConsoleSink.h"

#include "Base/keyled/IKeyMapBase.h"

void KeyMapConsoleSink::onCharacter(std::uint16_t code, bool released)
{
    m_keyMap.keyboardKeyEvent(code, released ? 1 : 0);
}

void KeyMapConsoleSink::onKey(std::uint16_t virtualKeyCode, bool released)
{
    m_keyMap.virtualKeyEvent(virtualKeyCode, released ? 1 : 0);
}
