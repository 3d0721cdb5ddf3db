#ifndef ZELGENERAL_CANFTP_CANFTPSETTINGS_H
#define ZELGENERAL_CANFTP_CANFTPSETTINGS_H

#include <cstdint>

// The process-wide waits of the file transfer over CAN: a client waits
// getReplyWaitMs for each server reply and, while the server's module is
// alive, up to getReplyRetries more times; a server polls the control item of
// a running owner transfer every getPollIntervalMs.
namespace CanFtpSettings {

constexpr std::uint32_t kDefaultReplyWaitMs = 1000;
constexpr std::int32_t kDefaultReplyRetries = 60;
constexpr std::uint32_t kDefaultPollIntervalMs = 10;

std::uint32_t getReplyWaitMs();
void setReplyWaitMs(std::uint32_t milliseconds);
std::int32_t getReplyRetries();
void setReplyRetries(std::int32_t retries);
std::uint32_t getPollIntervalMs();
void setPollIntervalMs(std::uint32_t milliseconds);

} // namespace CanFtpSettings

#endif
