#include "ZelGeneral/canopen/CanOpenSdoTimeouts.h"

#include <atomic>

namespace zel {
namespace can_open {

namespace {

std::atomic<std::uint32_t> g_clientUpload{CanOpenSdoTimeouts::kClientUpload};
std::atomic<std::uint32_t> g_compressedUpload{CanOpenSdoTimeouts::kCompressedUpload};
std::atomic<std::uint32_t> g_clientDownload{CanOpenSdoTimeouts::kClientDownload};
std::atomic<std::uint32_t> g_server{CanOpenSdoTimeouts::kServer};
std::atomic<std::uint32_t> g_broadcast{CanOpenSdoTimeouts::kBroadcast};
std::atomic<std::uint32_t> g_blockRetryPause{CanOpenSdoTimeouts::kBlockRetryPause};

} // namespace

std::uint32_t CanOpenSdoTimeouts::getClientUpload()
{
    return g_clientUpload.load();
}

void CanOpenSdoTimeouts::setClientUpload(std::uint32_t milliseconds)
{
    g_clientUpload.store(milliseconds);
}

std::uint32_t CanOpenSdoTimeouts::getCompressedUpload()
{
    return g_compressedUpload.load();
}

void CanOpenSdoTimeouts::setCompressedUpload(std::uint32_t milliseconds)
{
    g_compressedUpload.store(milliseconds);
}

std::uint32_t CanOpenSdoTimeouts::getClientDownload()
{
    return g_clientDownload.load();
}

void CanOpenSdoTimeouts::setClientDownload(std::uint32_t milliseconds)
{
    g_clientDownload.store(milliseconds);
}

std::uint32_t CanOpenSdoTimeouts::getServer()
{
    return g_server.load();
}

void CanOpenSdoTimeouts::setServer(std::uint32_t milliseconds)
{
    g_server.store(milliseconds);
}

std::uint32_t CanOpenSdoTimeouts::getBroadcast()
{
    return g_broadcast.load();
}

void CanOpenSdoTimeouts::setBroadcast(std::uint32_t milliseconds)
{
    g_broadcast.store(milliseconds);
}

std::uint32_t CanOpenSdoTimeouts::getBlockRetryPause()
{
    return g_blockRetryPause.load();
}

void CanOpenSdoTimeouts::setBlockRetryPause(std::uint32_t milliseconds)
{
    g_blockRetryPause.store(milliseconds);
}

void CanOpenSdoTimeouts::restoreDefaults()
{
    g_clientUpload.store(kClientUpload);
    g_compressedUpload.store(kCompressedUpload);
    g_clientDownload.store(kClientDownload);
    g_server.store(kServer);
    g_broadcast.store(kBroadcast);
    g_blockRetryPause.store(kBlockRetryPause);
}

} // namespace can_open
} // namespace zel
