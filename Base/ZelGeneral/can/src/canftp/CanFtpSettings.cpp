#include "ZelGeneral/canftp/CanFtpSettings.h"

#include <atomic>

namespace {

std::atomic<std::uint32_t> g_replyWaitMs{CanFtpSettings::kDefaultReplyWaitMs};
std::atomic<std::int32_t> g_replyRetries{CanFtpSettings::kDefaultReplyRetries};
std::atomic<std::uint32_t> g_pollIntervalMs{CanFtpSettings::kDefaultPollIntervalMs};

} // namespace

namespace CanFtpSettings {

std::uint32_t getReplyWaitMs()
{
    return g_replyWaitMs.load();
}

void setReplyWaitMs(std::uint32_t milliseconds)
{
    g_replyWaitMs.store(milliseconds);
}

std::int32_t getReplyRetries()
{
    return g_replyRetries.load();
}

void setReplyRetries(std::int32_t retries)
{
    g_replyRetries.store(retries < 0 ? 0 : retries);
}

std::uint32_t getPollIntervalMs()
{
    return g_pollIntervalMs.load();
}

void setPollIntervalMs(std::uint32_t milliseconds)
{
    g_pollIntervalMs.store(milliseconds);
}

} // namespace CanFtpSettings
