/*
 * Forwards key and character input to the key map, and check reports to DebugInfo. Without a key
 * map, input is dropped silently.
 */
#include "Gui/GfxWrapper.h"

#include <cstdarg>

#include "ZelBasic/DebugInfo.h"

void GfxWrapper::key(int virtualKeyCode, bool up)
{
    if (m_keyMap != nullptr) m_keyMap->key(virtualKeyCode, up);
}

void GfxWrapper::character(int code)
{
    if (m_keyMap != nullptr) m_keyMap->character(code);
}

void GfxWrapper::character(int code, int state)
{
    if (m_keyMap != nullptr) m_keyMap->character(code, state);
}

void GfxWrapper::report(const char* file, long line)
{
    // DebugInfo takes 32-bit numbers, so the long arguments are narrowed in these report methods.
    DebugInfo::reportAssert(file, static_cast<std::int32_t>(line));
}

void GfxWrapper::report(const char* file, long line, long value)
{
    DebugInfo::reportAssertValue(file, static_cast<std::int32_t>(line), static_cast<std::int32_t>(value));
}

void GfxWrapper::reportFormatted(const char* file, long line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    DebugInfo::reportAssertFormattedV(file, static_cast<std::int32_t>(line), format, args);
    // Every va_start needs its va_end before the function returns.
    va_end(args);
}
