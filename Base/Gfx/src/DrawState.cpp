#include "DrawState.h"

#include "Gfx/IGfxAsserter.h"

namespace gfx {

DrawState& state()
{
    static DrawState s_state;
    return s_state;
}

std::recursive_mutex& drawMutex()
{
    static std::recursive_mutex s_mutex;
    return s_mutex;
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
