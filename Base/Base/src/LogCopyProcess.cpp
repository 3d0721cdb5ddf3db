#include "Base/LogCopyProcess.h"

#include <cstdio>

#include "Base/Mail/GuiPopupMail.h"
#include "Base/assertlog/AssertLogProcessFactory.h"
#include "Base/module/CurrentModule.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/IDisk.h"

namespace {

constexpr std::uint32_t kLogCopyLongTimeoutMs = 500000;
constexpr std::uint32_t kLogCopyMailboxTimeoutMs = 10000;

std::uint32_t logCopySystemTicks() { return OSH_getTickCount(); }

void logCopyPopup(std::int32_t first, std::int32_t second)
{
    GuiPopupMail popup;
    popup.setWord(1, first);
    popup.setWord(2, second);
    sendGuiPopup(popup);
}

// The owner's process id by module type 0, 1 and 6 (0: refused).
std::int32_t logCopyOwner(std::int32_t type, std::int32_t app, std::int32_t display, std::int32_t cci)
{
    return type == controlunit::kBoomType ? app : type == controlunit::kDisplayType ? display : cci;
}

} // namespace

LogCopyFunctions::LogCopyFunctions(zel::hw::IOsShell* osShell)
    : m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance()),
      m_destinationPath(),
      m_kind(0),
      m_owner(),
      m_fileName(),
      m_timeoutMs(0)
{
}

LogCopyFunctions::~LogCopyFunctions() = default;

bool LogCopyFunctions::makeCopyDirectory(const ZelFileInfo& root, const char* prefix, std::int32_t index)
{
    char name[300];
    std::snprintf(name, sizeof name, "%s%s%d", root.getName().c_str(), prefix, static_cast<int>(index + 1));
    ZelFileInfo folder(root.getFileType(), root.getDisk(), ZelString(name), FORMAT_STANDARD, true, m_osShell);
    IDisk disk(nullptr, m_osShell);
    return disk.isDirectory(folder) || disk.createDirectory(folder, false);
}

std::int32_t LogCopyFunctions::prepareCopy(std::int32_t kind, const ProcessIdentRecord& request,
                                           ZelFileInfo& destination, ZelFileInfo& ramFile, ProcessIdent& owner,
                                           std::int32_t& number)
{
    m_kind = kind;
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    const std::int32_t moduleNumber = request.getFirst();
    const std::int32_t index = info->getModuleIndexOf(moduleNumber);
    const std::int32_t type = info->getModuleTypeOf(moduleNumber);
    owner = ProcessIdent(-2, 0, index);
    const char* prefix = logModuleTypeName(type, nullptr);
    if (prefix == nullptr) {
        logCopyPopup(type == -1 ? -16 : -92, -103);
        return LoadSaveReplyMail::kNoResult;
    }

    ZelSystemTime now;
    ZelDateTimeProvider().getSystemTime(now);
    const std::int32_t requested = request.getSecond();
    char name[64] = {};
    std::int32_t process = -2;
    number = 0;
    m_timeoutMs = kLogCopyLongTimeoutMs;
    switch (kind) {
    case -12:
    case -8:
        std::snprintf(name, sizeof name, "%02d%02d%02d%02d.Ass", now.day, now.hour, now.minute, now.second);
        process = logCopyOwner(type, -34, -35, -52);
        break;
    case -13:
    case -9:
        if (type == controlunit::kCciType) {
            logCopyPopup(-92, -103);
            return LoadSaveReplyMail::kNoResult;
        }
        std::snprintf(name, sizeof name, "%02d%02d%02d%02d.Aut", now.day, now.hour, now.minute, now.second);
        process = logCopyOwner(type, -30, -31, -2);
        break;
    case -14:
    case -10:
        std::snprintf(name, sizeof name, "%02d%02d%02d%02d.De%d", now.day, now.hour, now.minute, now.second,
                      static_cast<int>(requested));
        process = logCopyOwner(type, -32, -33, -51);
        number = requested;
        break;
    case -15:
    case -11:
        if (requested != 0 && requested != 1) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, requested);
            return LoadSaveReplyMail::kNoResult;
        }
        std::snprintf(name, sizeof name, requested == 0 ? "%02d%02d%02d_C.Can" : "%02d%02d%02d_L.Can", now.hour,
                      now.minute, now.second);
        process = logCopyOwner(type, -36, -37, -99);
        number = requested;
        break;
    case -27:
        std::snprintf(name, sizeof name, "%02d%02d%02d%02d.Mbx", now.day, now.hour, now.minute, now.second);
        process = logCopyOwner(type, -62, -64, -63);
        m_timeoutMs = kLogCopyMailboxTimeoutMs;
        break;
    case -43:
        std::snprintf(name, sizeof name, "%02d%02d%02d.EXS", now.hour, now.minute, now.second);
        process = logCopyOwner(type, -265, -266, -267);
        number = requested;
        break;
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, kind);
        return LoadSaveReplyMail::kNoResult;
    }
    owner.setProcessId(process);
    m_owner = owner;
    m_fileName = ZelString(name);

    const ZelFileInfo& root = zel::assertlog::AssertLogProcessFactory::getAssertLogFileInfo();
    const DiskPath disk = root.getDisk();
    if ((disk == DISK_SLOT1 && !m_osShell->OSH_isSlotMediumPresent(0)) ||
        (disk == DISK_SLOT2 && !m_osShell->OSH_isSlotMediumPresent(1))) {
        return 6;
    }
    if (!makeCopyDirectory(root, prefix, index)) {
        return LoadSaveReplyMail::kNoResult;
    }
    char path[400];
    std::snprintf(path, sizeof path, "%s%s%d\\%s", root.getName().c_str(), prefix, static_cast<int>(index + 1), name);
    m_destinationPath = ZelString(path);
    destination = ZelFileInfo(root.getFileType(), disk, m_destinationPath, FORMAT_STANDARD, true, m_osShell);
    ramFile = ZelFileInfo(FILE_TYPE_RAM, DISK_NONE, m_fileName, FORMAT_STANDARD, true);
    return 1;
}

std::int32_t LogCopyProcess::processIdForModule()
{
    return valueForModuleType(currentModuleType(), {kBoomProcessId, kDisplayProcessId, kCciProcessId}, -2);
}

LogCopyProcess::LogCopyProcess(zel::hw::IOsShell* osShell, TickSource ticks)
    : ZelProcess(processIdForModule(), ProcessSetup{TaskPriority::kLogCopyProcess, StackSize{10240}, MailboxSize{50}},
                 "CopyLogProcess", nullptr, false),
      m_heldBack(),
      m_functions(osShell),
      m_ticks(ticks != nullptr ? ticks : logCopySystemTicks)
{
}

void LogCopyProcess::run()
{
    for (;;) {
        processMails();
        OSH_sleep(kPollIntervalMs);
    }
}

void LogCopyProcess::processMails()
{
    for (;;) {
        ZelMail mail;
        if (m_heldBack.getHead() != nullptr) {
            mail = m_heldBack.getHead()->value;
            m_heldBack.removeHead();
        } else if (!tryReceive(mail)) {
            return;
        }
        handleMail(mail);
    }
}

void LogCopyProcess::handleMail(ZelMail& mail)
{
    if (mail.getMsgId() != LoadSaveMail::kMessageId) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
        return;
    }
    LoadSaveMail order;
    order.fromMail(mail);
    LoadSaveReplyMail reply;
    const std::int32_t command = order.getCommand();
    if (command == 1 || command == 4) {
        ZelFileInfo destination;
        ZelFileInfo ramFile;
        ProcessIdent owner;
        std::int32_t number = 0;
        const std::int32_t result =
            m_functions.prepareCopy(order.getNumber(), order.getRequester(), destination, ramFile, owner, number);
        reply.setReply(result, destination, ramFile, owner, number);
        send(mail.getSender(), reply);
        if (command == 1 && result == 1 && waitForCompletion()) {
            reply.setResult(0);
            send(mail.getSender(), reply);
        }
        return;
    }
    if (command != 3) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, command);
    }
    reply.setResult(0);
    send(mail.getSender(), reply);
}

bool LogCopyProcess::waitForCompletion()
{
    const std::uint32_t start = m_ticks();
    const std::int32_t limit = static_cast<std::int32_t>(m_functions.getTimeoutMs() / 3);
    for (;;) {
        ZelMail mail;
        bool ended = false;
        while (!ended && tryReceive(mail)) {
            if (mail.getMsgId() == LoadSaveMail::kMessageId) {
                LoadSaveMail report;
                report.fromMail(mail);
                if (report.getCommand() == 3 || report.getCommand() == 5) {
                    ended = true;
                    break;
                }
            }
            m_heldBack.addTail(mail);
        }
        if (ended) {
            return true;
        }
        if (OSH_tickDiff(m_ticks(), start) >= limit) {
            return false;
        }
        OSH_sleep(kPollIntervalMs);
    }
}
