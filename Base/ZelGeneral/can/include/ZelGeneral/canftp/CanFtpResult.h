#ifndef ZELGENERAL_CANFTP_CANFTPRESULT_H
#define ZELGENERAL_CANFTP_CANFTPRESULT_H

#include <cstdint>

// Result codes of the file transfer over CAN (the same in the client's and
// the server's replies), and the commands of the request mails.
namespace CanFtpResult {

constexpr std::int32_t kDone = 0;
constexpr std::int32_t kFailed = 1;
constexpr std::int32_t kFileError = 2;
constexpr std::int32_t kDiskNotAvailable = 3;
constexpr std::int32_t kReadOnly = 4;
constexpr std::int32_t kNotReadOnly = 5;
constexpr std::int32_t kListFailed = 6;
constexpr std::int32_t kNoOwner = 7;

// An owner's answer to a load/save step as a result code: 0, 5, 6 and 7 map
// to 0, 2, 3 and 7; any other answer is a failure.
std::int32_t fromOwnerAnswer(std::int32_t answer);

} // namespace CanFtpResult

namespace CanFtpCommand {

constexpr std::int32_t kList = 0;
constexpr std::int32_t kDownload = 1;
constexpr std::int32_t kUpload = 2;
constexpr std::int32_t kPutWithSave = 3;
constexpr std::int32_t kGetWithLoad = 4;
constexpr std::int32_t kOwnerStep = 5;
constexpr std::int32_t kDiskCheck = 6;
constexpr std::int32_t kCreateDirectory = 7;
constexpr std::int32_t kRemoveDirectory = 8;
constexpr std::int32_t kDeleteFile = 9;
constexpr std::int32_t kSetReadOnly = 10;
constexpr std::int32_t kClearReadOnly = 11;
constexpr std::int32_t kQueryReadOnly = 12;
constexpr std::int32_t kRename = 13;
constexpr std::int32_t kDownloadReleasingDisk = 14;
constexpr std::int32_t kBroadcast = 15;

} // namespace CanFtpCommand

// The logical process numbers of the three processes on every module.
namespace CanFtpProcesses {

constexpr std::int32_t kProxy = -2;
constexpr std::int32_t kClient = -3;
constexpr std::int32_t kServer = -4;

} // namespace CanFtpProcesses

#endif
