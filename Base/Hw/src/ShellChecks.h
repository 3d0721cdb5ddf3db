// Sources and lines under which the OS shell files its failed-check reports.
// They are fixed, so that the assert log reads the same on every platform.
#ifndef HW_SHELLCHECKS_H
#define HW_SHELLCHECKS_H

#include <cstdint>

#include "ZelBasic/DebugInfo.h"

namespace zel::os::checks {

constexpr const char* kShell = "os_shell_nt_shared";
constexpr const char* kMailbox = "MailboxWindows";
constexpr const char* kTimeBase = "os_win32_common";

// Initialisation and tasks.
constexpr std::int32_t kInitAgain = 217;
constexpr std::int32_t kStartResume = 281;
constexpr std::int32_t kResumeUnknown = 294;
constexpr std::int32_t kResume = 298;
constexpr std::int32_t kCreateNotInitialised = 312;
constexpr std::int32_t kCreateTableFull = 315;
constexpr std::int32_t kCreateThread = 327;
constexpr std::int32_t kCreateBelowNormal = 333;
constexpr std::int32_t kNameTooLong = 339;
constexpr std::int32_t kNameTooLongName = 340;
constexpr std::int32_t kPrintTasksSink = 1051;
constexpr std::int32_t kPrintStackSink = 1155;
constexpr std::int32_t kStartProcess = 1203;

// Time.
constexpr std::int32_t kIllegalTime = 156;

// Kernel objects.
constexpr std::int32_t kCreateMutex = 484;
constexpr std::int32_t kDeleteMutex = 512;
constexpr std::int32_t kLockMutex = 520;
constexpr std::int32_t kLockMutexTimeout = 527;
constexpr std::int32_t kUnlockMutex = 542;
constexpr std::int32_t kSemaphoreCount = 551;
constexpr std::int32_t kCreateSemaphore = 553;
constexpr std::int32_t kDeleteSemaphore = 582;
constexpr std::int32_t kWaitSemaphore = 590;
constexpr std::int32_t kWaitSemaphoreTimeout = 598;
constexpr std::int32_t kSignalSemaphore = 612;
constexpr std::int32_t kCreateEvent = 656;
constexpr std::int32_t kDeleteEvent = 684;
constexpr std::int32_t kWaitEvent = 692;
constexpr std::int32_t kWaitEventTimeout = 700;
constexpr std::int32_t kIsEventSet = 714;
constexpr std::int32_t kSetEvent = 725;
constexpr std::int32_t kResetEvent = 730;
constexpr std::int32_t kPulseEvent = 735;

// Mailbox table and OSH_ mailbox operations.
constexpr std::int32_t kMailboxTableFull = 756;
constexpr std::int32_t kNamedMailboxTableFull = 784;
constexpr std::int32_t kSendMailNull = 797;
constexpr std::int32_t kSendMailTimeoutNull = 810;
constexpr std::int32_t kTrySendMailNull = 823;
constexpr std::int32_t kSendUrgentMailNull = 836;
constexpr std::int32_t kSendUrgentMailTimeoutNull = 849;
constexpr std::int32_t kTrySendUrgentMailNull = 862;
constexpr std::int32_t kReceiveMailNull = 875;
constexpr std::int32_t kReceiveMailTimeoutNull = 889;
constexpr std::int32_t kTryReceiveMailNull = 903;
constexpr std::int32_t kMailCountNull = 917;
constexpr std::int32_t kMaxMailCountNull = 930;
constexpr std::int32_t kMailboxSizeNull = 975;

// The mailbox itself.
constexpr std::int32_t kSlotArray = 43;
constexpr std::int32_t kBoxSemaphore = 59;
constexpr std::int32_t kNullMessage = 130;
constexpr std::int32_t kLimitExceeded = 85;
constexpr std::int32_t kLimitExceededName = 86;
constexpr std::int32_t kLimitExceededOwner = 87;
constexpr std::int32_t kBelowLimit = 103;
constexpr std::int32_t kBelowLimitName = 104;
constexpr std::int32_t kBelowLimitOwner = 105;

// A failed check of the shell, filed under kShell on the given line.
inline void reportShellCheck(std::int32_t line) { DebugInfo::reportAssert(kShell, line); }

} // namespace zel::os::checks

#endif
