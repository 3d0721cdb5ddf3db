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
