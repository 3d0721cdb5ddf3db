#include "ZelGeneral/database/Configuration.h"

#include "Hw/ZelMutex.h"

namespace {

struct State {
    ZelMutex mutex{"Configuration"};
    std::int32_t id = 0;
};

// Never destroyed: threads may set the id until the very end.
State& state()
{
    static State* const instance = new State();
    return *instance;
}

} // namespace

void Configuration::setCfgId(std::int32_t id)
{
    State& s = state();
    s.mutex.lock();
    s.id = id;
    s.mutex.unlock();
}

std::int32_t Configuration::getCfgId()
{
    State& s = state();
    s.mutex.lock();
    const std::int32_t id = s.id;
    s.mutex.unlock();
    return id;
}
