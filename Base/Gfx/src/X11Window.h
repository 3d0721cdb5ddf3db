// What the window needs of Xlib itself, under SDL's X11 driver: its class,
// and the X server going away under the program.
#ifndef GFX_X11WINDOW_H
#define GFX_X11WINDOW_H

struct SDL_Window;

namespace gfx {

// From now on a lost X server connection is said in one line and ends the
// program as SIGTERM does, instead of Xlib's exit() on the thread that
// found it. For SDL's X11 driver, once it is started.
void endOnLostDisplay();

// Gives an X11 window of SDL's the class (both names of WM_CLASS); nothing
// for a window of another driver.
void setWindowClass(SDL_Window* window, const char* name);

}  // namespace gfx

#endif
