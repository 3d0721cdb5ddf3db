#include "HelvikBase/SyncSupervision.h"

#include <atomic>

namespace {

std::atomic<bool> g_syncSupervision{false};

} // namespace

namespace SyncSupervision {

bool supervisionEnabled()
{
    return g_syncSupervision.load();
}

void setSupervisionEnabled(bool on)
{
    g_syncSupervision.store(on);
}

} // namespace SyncSupervision
