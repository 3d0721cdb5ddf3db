/*
 * Translates window input without keeping state between calls. Digits, letters and F1 to F12 are
 * computed from their runs of consecutive codes, and the other keys are searched in a table. Text
 * is decoded from UTF-8 one character at a time and passed through cp1252Of.
 */
#include "KeyTable.h"

#include <SDL.h>

#include "Gfx/Cp1252.h"

namespace gfx {
namespace {

struct KeyRow {
    SDL_Keycode key;
    int virtualKey;
};

// Several keys may share a number: left and right Shift both give 16, and both Enter keys give 13.
const KeyRow kKeys[] = {
    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},           {SDLK_RETURN, 13},       {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},       {SDLK_LCTRL, 17},        {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},         {SDLK_RALT, 18},         {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},       {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},          {SDLK_HOME, 36},         {SDLK_LEFT, 37},         {SDLK_UP, 38},
    {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},         {SDLK_PRINTSCREEN, 44},  {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},       {SDLK_KP_0, 96},         {SDLK_KP_1, 97},         {SDLK_KP_2, 98},
    {SDLK_KP_3, 99},         {SDLK_KP_4, 100},        {SDLK_KP_5, 101},        {SDLK_KP_6, 102},
    {SDLK_KP_7, 103},        {SDLK_KP_8, 104},        {SDLK_KP_9, 105},        {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},     {SDLK_KP_MINUS, 109},    {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145}, {SDLK_SEMICOLON, 186},   {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},       {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},      {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},   {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},   {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

}  // namespace

int virtualKeyOf(std::int32_t sdlKey)
{
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return '0' + (sdlKey - SDLK_0);
    }
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        // SDL names letter keys by their lower-case character, so SDLK_c gives 'C', 67.
        return 'A' + (sdlKey - SDLK_a);
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return 112 + (sdlKey - SDLK_F1);
    }
    for (const KeyRow& row : kKeys) {
        if (row.key == sdlKey) {
            return row.virtualKey;
        }
    }
    return 0;
}


std::vector<int> cp1252OfUtf8(const char* text)
{
    std::vector<int> out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    // A null text gives an empty result.
    while (p != nullptr && *p != 0) {
        std::uint32_t cp = 0;
        int more = 0;
        if (*p < 0x80) {
            cp = *p;
        } else if ((*p & 0xE0) == 0xC0) {
            cp = *p & 0x1F;
            more = 1;
        } else if ((*p & 0xF0) == 0xE0) {
            // The lead byte carries the top bits and tells how many bytes follow. E2 82 AC starts
            // with 2, grows to 0x82 and then to 0x20AC, which becomes code 0x80.
            cp = *p & 0x0F;
            more = 2;
        } else if ((*p & 0xF8) == 0xF0) {
            cp = *p & 0x07;
            more = 3;
        } else {
            // A byte that cannot start a character is skipped alone.
            ++p;
            continue;
        }
        ++p;
        bool valid = true;
        for (int i = 0; i < more; ++i) {
            // The byte that breaks a sequence is not consumed, so it is read next as a start of
            // its own. The closing zero fails this test too, which stops a cut-off sequence at the
            // end of the text.
            if ((*p & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (*p & 0x3F);
            ++p;
        }
        const int code = valid ? cp1252Of(cp) : -1;
        if (code >= 0) {
            out.push_back(code);
        }
    }
    return out;
}

}  // namespace gfx
