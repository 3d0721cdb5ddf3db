// The window thread's input, from SDL or injected, in one form, and its
// handling: the popup of display commands drawn over the presented image,
// keys and characters to the key map, pointer actions to the listeners.
#ifndef GFX_WINDOWINPUT_H
#define GFX_WINDOWINPUT_H

#include "Surface.h"

namespace gfx {

enum class InputKind { KeyDown, KeyUp, Character, Button, Motion, Wheel, PopupCommand };

struct WindowInput {
    InputKind kind = InputKind::KeyDown;
    int code = 0;      // virtual key, character, popup command, button (1 left, 2 middle, 3 right)
    int x = 0;
    int y = 0;
    bool down = false; // button pressed
    int clicks = 1;    // presses of a multi-click sequence; wheel delta
};

// The inputs of each kind, from the window's events or injected; what a
// kind does not use keeps its default.
//
// A key, character or popup command input: its code.
inline WindowInput codeInput(InputKind kind, int code)
{
    WindowInput in;
    in.kind = kind;
    in.code = code;
    return in;
}
inline WindowInput buttonInput(int x, int y, int button, bool down, int clicks)
{
    WindowInput in;
    in.kind = InputKind::Button;
    in.code = button;
    in.x = x;
    in.y = y;
    in.down = down;
    in.clicks = clicks;
    return in;
}
// A motion or wheel input at the pointer; the wheel's delta stands in the
// clicks.
inline WindowInput pointerInput(InputKind kind, int x, int y, int delta = 1)
{
    WindowInput in;
    in.kind = kind;
    in.x = x;
    in.y = y;
    in.clicks = delta;
    return in;
}
// Handles one input on the window thread.
void handleWindowInput(const WindowInput& input);
void setMouseMoveReporting(bool on);
// Closes the popup and forgets the button state (a new window).
void resetWindowInput();

bool popupOpen();
// Draws the popup, when open, over an image of the screen.
void drawPopup(Surface& image);
// Whether the popup changed since the last call.
bool takePopupChanged();

}  // namespace gfx

#endif
