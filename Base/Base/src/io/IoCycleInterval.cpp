#include "Base/io/IoCycleInterval.h"

#include <atomic>

namespace zel::io {

namespace {
std::atomic<std::int32_t> g_ioCycleIntervalMs{kDefaultCycleIntervalMs};
}

std::int32_t getCycleIntervalMs() { return g_ioCycleIntervalMs.load(); }

void setCycleIntervalMs(std::int32_t milliseconds) { g_ioCycleIntervalMs.store(milliseconds < 1 ? 1 : milliseconds); }

} // namespace zel::io
