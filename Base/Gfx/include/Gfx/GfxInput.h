// Input injection and image dumps of the window, for tests inside the
// program. Injected input goes to the window thread and takes the same way
// as the window's own input: the popup overlay, the key map, the pointer
// listeners. Each call returns once the window thread has handled it.
#ifndef GFX_GFXINPUT_H
#define GFX_GFXINPUT_H

#include <string>

// A key as a Windows virtual-key number, down (up false) or up.
void gfxInjectKey(int virtualKeyCode, bool up);
// A typed character, code page 1252.
void gfxInjectCharacter(int code);
// A pointer button: button 1 left, 2 middle, 3 right; clicks counts the
// presses of a multi-click sequence (2 for the second press of a double
// click).
void gfxInjectButton(int x, int y, int button, bool down, int clicks);
void gfxInjectMotion(int x, int y);
// A wheel step at the pointer: positive away from the user.
void gfxInjectWheel(int x, int y, int delta);
// A command chosen from the window popup (101..109).
void gfxInjectPopupCommand(int command);

// Whether the window's popup of display commands is open.
bool gfxIsPopupOpen();
// Writes a surface (0 screen, 1 back buffer, 2 second buffer), or the image
// the window shows (the screen with the popup over it), as an RGB PNG file.
bool gfxDumpSurfacePng(int surface, const std::string& path);
bool gfxDumpWindowPng(const std::string& path);

#endif
