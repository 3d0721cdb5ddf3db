// Kept out of the unity batches: Xlib's header defines macros (None, Bool,
// Status) that other sources of the layer use as names.
#include "DisplayLoss.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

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

}  // namespace gfx
