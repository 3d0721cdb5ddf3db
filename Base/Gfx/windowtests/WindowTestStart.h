// The start of the drawing layer with its window in the window tests: the
// program's command line, SDL's video driver and the layer's parameters.
#ifndef GFX_WINDOWTESTS_WINDOWTESTSTART_H
#define GFX_WINDOWTESTS_WINDOWTESTSTART_H

#include <cstdlib>

#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

// Starts the layer through the video driver; whether it is ready tells the
// test the outcome (a program has one window).
inline void startWindow(const char* videoDriver, RecordingAsserter& asserter, RecordingKeyMap& keyMap,
                        RecordingGuiProcess& process)
{
    static char program[] = "gfx_window_tests";
    static char* argv[] = {program, nullptr};
    CommandLineArgumentAccessor::store(1, argv);
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    gfxInit(&asserter, &keyMap, &process, "IO Simulator", 640, 480, false, "");
}

#endif
