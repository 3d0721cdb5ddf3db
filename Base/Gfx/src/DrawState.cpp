#include "DrawState.h"

#include "Gfx/IGfxAsserter.h"

namespace gfx {

// The drawing state and its lock live to the end of the program, never
// destroyed: the GUI process and the window thread draw until the program
// ends, also while static objects are being destroyed.
DrawState& state()
{
    static DrawState* const s_state = new DrawState;
    return *s_state;
}

std::recursive_mutex& drawMutex()
{
    static std::recursive_mutex* const s_mutex = new std::recursive_mutex;
    return *s_mutex;
}

void reportFailure(const char* file, long line)
{
    if (state().asserter != nullptr) {
        state().asserter->report(file, line);
    }
}

void reportFailure(const char* file, long line, long value)
{
    if (state().asserter != nullptr) {
        state().asserter->report(file, line, value);
    }
}

}  // namespace gfx
