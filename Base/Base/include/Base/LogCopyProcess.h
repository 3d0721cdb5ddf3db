// LogCopyProcess ("CopyLogProcess", id -39 / -38 / -40 on module types
// 0 / 1 / 6, -2 elsewhere) plans the copy of one log of one module onto the
// memory card. A LoadSaveMail names the log kind (its parameter) and, in
// its requester record, the module number of the log's module and a number
// (the developer log or CAN net). The plan, a LoadSaveReplyMail, holds the
// result (1 planned, 4 refused, 6 no card in the slot), the destination on
// the card ("<prefix><index + 1>\<name>" below the assert log's folder on
// disk 2), the RAM-disk file the log's owner saves the log into, the owner
// process and the number:
//
//   kinds      log              name (local time)        owner on 0 / 1 / 6
//   -12, -8    assert log       ddhhmmss.Ass             -34 / -35 / -52
//   -13, -9    auto log         ddhhmmss.Aut             -30 / -31 / refused
//   -14, -10   developer log    ddhhmmss.De<number>      -32 / -33 / -51
//   -15, -11   CAN log          hhmmss_C.Can / _L.Can    -36 / -37 / -99
//   -27        mailbox log      ddhhmmss.Mbx             -62 / -64 / -63
//   -43        stack traces     hhmmss.EXS               -265 / -266 / -267
//
// Commands: 1 plans and waits for the end report (a LoadSaveMail with
// command 3 or 5; mails meanwhile are held back and served afterwards),
// then answers once more with result 0; 4 plans only; 3 outside a wait and
// any other command (a failed check) answer 0. A mail that is not a
// LoadSaveMail is a failed check and gets no answer.
#ifndef BASE_LOGCOPYPROCESS_H
#define BASE_LOGCOPYPROCESS_H

#include <cstdint>

#include "Base/process/DumpProcessIds.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace zel::hw {
class IOsShell;
} // namespace zel::hw

class LogCopyFunctions {
public:
    // Card slots and folders of the OS shell (the process-wide one for
    // null).
    explicit LogCopyFunctions(zel::hw::IOsShell* osShell = nullptr);
    virtual ~LogCopyFunctions();

    // The plan of a copy; the result 1, 4 or 6.
    std::int32_t prepareCopy(std::int32_t kind, const ProcessIdentRecord& request, ZelFileInfo& destination,
                             ZelFileInfo& ramFile, ProcessIdent& owner, std::int32_t& number);
    // Makes the folder "<root><prefix><index + 1>" (an existing one counts).
    virtual bool makeCopyDirectory(const ZelFileInfo& root, const char* prefix, std::int32_t index);

    std::uint32_t getTimeoutMs() const { return m_timeoutMs; }

private:
    zel::hw::IOsShell* m_osShell;
    ZelString m_destinationPath;
    std::int32_t m_kind;
    ProcessIdent m_owner;
    ZelString m_fileName;
    std::uint32_t m_timeoutMs;
};

class LogCopyProcess : public ZelProcess {
public:
    typedef std::uint32_t (*TickSource)();
    static constexpr std::uint32_t kPollIntervalMs = 1000;
    // The process's id on a boom module, a display and the CCI.
    static constexpr std::int32_t kBoomProcessId = dumpprocess::kLogCopy.boom;
    static constexpr std::int32_t kDisplayProcessId = dumpprocess::kLogCopy.display;
    static constexpr std::int32_t kCciProcessId = dumpprocess::kLogCopy.cci;

    explicit LogCopyProcess(zel::hw::IOsShell* osShell = nullptr, TickSource ticks = nullptr);

    void run() override;
    // Serves the held-back mails and the waiting ones without blocking.
    void processMails();

    static std::int32_t processIdForModule();

private:
    void handleMail(ZelMail& mail);
    // True when an end report came within a third of the kind's time-out.
    bool waitForCompletion();

    ZelList<ZelMail> m_heldBack;
    LogCopyFunctions m_functions;
    TickSource m_ticks;
};

#endif
