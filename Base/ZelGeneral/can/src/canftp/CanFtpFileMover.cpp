#include "ZelGeneral/canftp/CanFtpFileMover.h"

#include <atomic>

namespace {

std::atomic<CanFtpFileMover*> g_mover{nullptr};

} // namespace

void CanFtpFileMover::install(CanFtpFileMover* mover)
{
    g_mover.store(mover);
}

CanFtpFileMover* CanFtpFileMover::installed()
{
    return g_mover.load();
}
