// The window's X server going away under the program.
#ifndef GFX_DISPLAYLOSS_H
#define GFX_DISPLAYLOSS_H

namespace gfx {

// From now on a lost X server connection is said in one line and ends the
// program as SIGTERM does, instead of Xlib's exit() on the thread that
// found it. For SDL's X11 driver, once it is started.
void endOnLostDisplay();

}  // namespace gfx

#endif
