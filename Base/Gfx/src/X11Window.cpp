// Kept out of the unity batches: Xlib's header defines macros (None, Bool,
// Status) that other sources of the layer use as names.
#include "X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace gfx {
namespace {

// Xlib calls this on the thread that found the X server gone, and ends the
// program with exit() there when it returns: the static holder of the
// window thread would then wait for that same thread, an abort. The loss is
// said in one line and the program asked to end as by SIGTERM (its own end
// leaves the window alone); this thread waits for that end.
int onDisplayLost(Display* display)
{
    std::printf("The window's display %s is lost: the program ends\n", DisplayString(display));
    std::fflush(stdout);
    ::kill(::getpid(), SIGTERM);
    for (;;) {
        ::pause();
    }
}

}  // namespace

void endOnLostDisplay()
{
    XSetIOErrorHandler(&onDisplayLost);
}

void setWindowClass(SDL_Window* window, const char* name)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    std::string both(name);
    XClassHint hint;
    hint.res_name = both.data();
    hint.res_class = both.data();
    XSetClassHint(info.info.x11.display, info.info.x11.window, &hint);
}

}  // namespace gfx
