#include "ZelGeneral/canftp/CanFtpServer.h"

#include <memory>

#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/canftp/CanFtpDictionaryEntries.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/canftp/CanFtpServerReplyMail.h"
#include "ZelGeneral/canftp/CanFtpSettings.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace {

constexpr const char* kCanFtpServerSource = "CanFtpServer";
constexpr std::int32_t kSaveControlItem = -110041;
constexpr std::int32_t kLoadControlItem = -110051;
constexpr int kBinaryWrite = 6;
constexpr int kBinaryRead = 5;

} // namespace

CanFtpServer::CanFtpServer() : CanFtpWorker(CanFtpProcesses::kServer, "CANFtpServer", CanFtpServerMail::kMessageId)
{
    CanFtpDictionaryEntries::addServerEntries(zel::can_open::CanOpenSDOFactory::instance()->getServerDictionary());
}

void CanFtpServer::run()
{
    for (;;) {
        ZelMail mail;
        nextMail(mail);
        if (mail.getMsgId() != CanFtpServerMail::kMessageId) {
            DebugInfo::reportAssertValue(kCanFtpServerSource, 298, mail.getMsgId());
            continue;
        }
        CanFtpServerMail command;
        command.fromMail(mail);
        std::int32_t result = CanFtpResult::kFailed;
        if (execute(command, mail.getSender(), result)) {
            send(mail.getSender(), CanFtpServerReplyMail(result));
        }
    }
}

ProcessIdent CanFtpServer::ownerOf(const CanFtpServerMail& command) const
{
    return ProcessIdent(command.getOwnerProcess(), 0, getProcessIdent().getModuleIndex());
}

bool CanFtpServer::execute(const CanFtpServerMail& command, const ProcessIdent& client, std::int32_t& result)
{
    const ZelFileInfo& file = command.getFile();
    if (CanFtpLocalFiles::answers(command.getCommand())) {
        result = m_files.answer(command.getCommand(), file);
        return true;
    }
    switch (command.getCommand()) {
    case CanFtpCommand::kList: {
        const ZelFileInfo listing(FILE_TYPE_RAM, DISK_NONE, ZelString("dirlist"), FORMAT_STANDARD, false);
        if (m_files.checkDisk(file) != CanFtpResult::kDone) {
            result = CanFtpResult::kDiskNotAvailable;
        } else {
            result = m_files.list(file, listing, command.getOptionA() != 0, command.getOptionB() != 0);
        }
        return true;
    }
    case CanFtpCommand::kPutWithSave:
    case CanFtpCommand::kGetWithLoad: {
        const bool save = command.getCommand() == CanFtpCommand::kPutWithSave;
        bool answered = false;
        result = ownerTransfer(command, client, save ? 0 : 1, save ? kBinaryWrite : kBinaryRead,
                               save ? kSaveControlItem : kLoadControlItem, save ? 2 : 3, answered);
        return !answered;
    }
    case CanFtpCommand::kOwnerStep:
        result = ownerStep(command);
        return true;
    case CanFtpCommand::kUpload:
        DebugInfo::reportAssert(kCanFtpServerSource, 171);
        return false;
    case CanFtpCommand::kDownload:
    case CanFtpCommand::kDownloadReleasingDisk:
        DebugInfo::reportAssert(kCanFtpServerSource, 168);
        return false;
    default:
        DebugInfo::reportAssertValue(kCanFtpServerSource, 294, command.getCommand());
        return false;
    }
}

std::int32_t CanFtpServer::ownerTransfer(const CanFtpServerMail& command, const ProcessIdent& client,
                                         std::int32_t mode, std::int32_t openMode, std::int32_t controlItem,
                                         std::int32_t closingMode, bool& answered)
{
    const ProcessIdent owner = ownerOf(command);
    LoadSaveReplyMail reply;
    if (!askOwner(owner, mode, command.getFirstParameter(), command.getFile(), reply, kCanFtpServerSource, 298)) {
        return CanFtpResult::kNoOwner;
    }
    if (reply.getResult() == 7 && mode == 1) {
        return CanFtpResult::kNoOwner;
    }
    if (reply.getResult() != 1) {
        return CanFtpResult::kFailed;
    }
    ZelFileFactory factory;
    std::shared_ptr<ZelFile> file = factory.create(command.getFile());
    if (!file || !file->open(openMode)) {
        return CanFtpResult::kFileError;
    }
    file->close();

    DataBaseAccess database;
    const DataBaseIdent control(controlItem, -1, 0);
    database.setLong(control, 0);
    send(client, CanFtpServerReplyMail(CanFtpResult::kDone));
    answered = true;
    for (;;) {
        bool ok = false;
        const std::int32_t state = database.getLong(control, ok);
        if (!ok || state != 0) {
            break;
        }
        OSH_sleep(CanFtpSettings::getPollIntervalMs());
    }
    tellOwner(owner, closingMode, command.getFirstParameter(), command.getFile(), kCanFtpServerSource, 298);
    return CanFtpResult::kDone;
}

std::int32_t CanFtpServer::ownerStep(const CanFtpServerMail& command)
{
    LoadSaveReplyMail reply;
    if (!askOwner(ownerOf(command), 4, command.getFirstParameter(), command.getFile(), reply, kCanFtpServerSource, 298)) {
        return CanFtpResult::kNoOwner;
    }
    switch (reply.getResult()) {
    case 0:
        return CanFtpResult::kDone;
    case 5:
        return CanFtpResult::kFileError;
    case 6:
        return CanFtpResult::kDiskNotAvailable;
    default:
        return CanFtpResult::kFailed;
    }
}
