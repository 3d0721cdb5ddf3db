#include "ZelGeneral/canftp/CanFtpClient.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/canftp/CanFtpReplyMail.h"
#include "ZelGeneral/canftp/CanFtpDictionaryEntries.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/canftp/CanFtpFileMover.h"
#include "ZelGeneral/canftp/CanFtpServerMail.h"
#include "ZelGeneral/canftp/CanFtpServerReplyMail.h"
#include "ZelGeneral/canftp/CanFtpSettings.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/file/IDisk.h"

namespace {

constexpr const char* kCanFtpClientSource = "CanFtpClient";

// The installed mover; none is a failed check.
CanFtpFileMover* mover()
{
    CanFtpFileMover* installed = CanFtpFileMover::installed();
    if (installed == nullptr) {
        DebugInfo::reportAssert(kCanFtpClientSource, __LINE__);
    }
    return installed;
}

// Done when the installed mover made the transfer; no mover fails it.
template <class Move>
std::int32_t transferBy(Move move)
{
    CanFtpFileMover* files = mover();
    return files != nullptr && move(*files) ? CanFtpResult::kDone : CanFtpResult::kFailed;
}

ZelString ftpModuleName(std::int32_t module)
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleName(module);
}

} // namespace

CanFtpClient::CanFtpClient() : CanFtpWorker(CanFtpProcesses::kClient, "CANFtpClient", CanFtpClientMail::kMessageId)
{
    CanFtpDictionaryEntries::addClientEntries(zel::can_open::CanOpenSDOFactory::instance()->getClientDictionary());
}

void CanFtpClient::run()
{
    for (;;) {
        ZelMail mail;
        nextMail(mail);
        if (mail.getMsgId() == CanFtpServerReplyMail::kMessageId) {
            DebugInfo::reportAssert(kCanFtpClientSource, 280);
            continue;
        }
        if (mail.getMsgId() != CanFtpClientMail::kMessageId) {
            DebugInfo::reportAssertValue(kCanFtpClientSource, 283, mail.getMsgId());
            continue;
        }
        CanFtpClientMail request;
        request.fromMail(mail);
        std::int32_t result = CanFtpResult::kFailed;
        if (execute(request, result)) {
            send(mail.getSender(), CanFtpReplyMail(result));
        }
    }
}

bool CanFtpClient::isLocal(const CanFtpClientMail& request) const
{
    return request.getTargetModule() == ownModule();
}

bool CanFtpClient::execute(const CanFtpClientMail& request, std::int32_t& result)
{
    using Step = std::int32_t (CanFtpClient::*)(const CanFtpClientMail&);
    // The commands the client carries out itself; the file commands are
    // answered by the file's own module (the local files here, its server
    // for another module).
    static const struct {
        std::int32_t command;
        Step step;
    } kClientSteps[] = {
        {CanFtpCommand::kList, &CanFtpClient::list},
        {CanFtpCommand::kDownload, &CanFtpClient::sendFile},
        {CanFtpCommand::kUpload, &CanFtpClient::fetchFile},
        {CanFtpCommand::kPutWithSave, &CanFtpClient::putWithSave},
        {CanFtpCommand::kGetWithLoad, &CanFtpClient::getWithLoad},
        {CanFtpCommand::kOwnerStep, &CanFtpClient::ownerStep},
    };
    const std::int32_t command = request.getCommand();
    for (const auto& client : kClientSteps) {
        if (client.command == command) {
            result = (this->*client.step)(request);
            return true;
        }
    }
    const bool local = isLocal(request);
    const ZelFileInfo& file = request.getFirstFile();
    if (CanFtpLocalFiles::answers(command)) {
        result = local ? m_files.answer(command, file) : askServer(request, command);
        return true;
    }
    switch (command) {
    case CanFtpCommand::kRename:
        if (local) {
            result = m_files.rename(file, request.getSecondFile());
        } else {
            DebugInfo::reportAssert(kCanFtpClientSource, 705);
            result = CanFtpResult::kFailed;
        }
        return true;
    case CanFtpCommand::kDownloadReleasingDisk:
        result = local ? downloadReleasingDisk(request) : sendFile(request);
        return true;
    case CanFtpCommand::kBroadcast: {
        result = transferBy([&](CanFtpFileMover& files) {
            return files.broadcast(file, request.getModules(), request.getSecondFile());
        });
        return true;
    }
    default:
        DebugInfo::reportAssertValue(kCanFtpClientSource, 276, command);
        return false;
    }
}

std::int32_t CanFtpClient::list(const CanFtpClientMail& request)
{
    const bool withDate = request.getOptionA() != 0;
    const bool withTime = request.getOptionB() != 0;
    if (isLocal(request)) {
        return m_files.list(request.getFirstFile(), request.getSecondFile(), withDate, withTime);
    }
    const std::int32_t result = askServer(request, CanFtpCommand::kList);
    if (result != CanFtpResult::kDone) {
        return result;
    }
    const ZelFileInfo serverListing(FILE_TYPE_RAM, DISK_NONE, ZelString("dirlist"), FORMAT_STANDARD, false);
    return transferBy([&](CanFtpFileMover& files) {
        return files.fetch(serverListing, request.getTargetModule(), request.getSecondFile());
    });
}

std::int32_t CanFtpClient::sendFile(const CanFtpClientMail& request)
{
    if (isLocal(request)) {
        return m_files.copy(request.getFirstFile(), request.getSecondFile());
    }
    return transferBy([&](CanFtpFileMover& files) {
        return files.send(request.getFirstFile(), request.getTargetModule(), request.getSecondFile());
    });
}

std::int32_t CanFtpClient::fetchFile(const CanFtpClientMail& request)
{
    if (isLocal(request)) {
        return m_files.copy(request.getFirstFile(), request.getSecondFile());
    }
    return transferBy([&](CanFtpFileMover& files) {
        return files.fetch(request.getFirstFile(), request.getTargetModule(), request.getSecondFile());
    });
}

std::int32_t CanFtpClient::downloadReleasingDisk(const CanFtpClientMail& request)
{
    IDisk disk;
    const bool release =
        request.getSecondFile().getDisk() == DISK_APPLICATION && disk.isApplicationDiskWriteProtected();
    if (release) {
        disk.setApplicationDiskWriteProtected(false);
    }
    const std::int32_t result = m_files.copy(request.getFirstFile(), request.getSecondFile());
    if (release) {
        disk.setApplicationDiskWriteProtected(true);
    }
    return result;
}

bool CanFtpClient::ownerAnswer(const CanFtpClientMail& request, std::int32_t mode, std::int32_t& answer)
{
    LoadSaveReplyMail reply;
    if (!askOwner(request.getOwner().getIdent(), mode, request.getParameter(), request.getFirstFile(), reply,
                  kCanFtpClientSource, 422)) {
        return false;
    }
    if (reply.getResult() == 1 && isLocal(request)) {
        const ProcessIdent named = reply.getProcess();
        if (!askOwner(named, mode, request.getParameter(), request.getFirstFile(), reply, kCanFtpClientSource, 422)) {
            return false;
        }
    }
    answer = reply.getResult();
    return true;
}

std::int32_t CanFtpClient::ownerSend(const CanFtpClientMail& request)
{
    return isLocal(request) ? CanFtpResult::kDone : sendFile(request);
}

std::int32_t CanFtpClient::ownerFetch(const CanFtpClientMail& request)
{
    return isLocal(request) ? CanFtpResult::kDone : fetchFile(request);
}

std::int32_t CanFtpClient::prepareOnServer(const CanFtpClientMail& request, std::int32_t command)
{
    if (isLocal(request)) {
        return CanFtpResult::kDone;
    }
    const std::int32_t reply = askServer(request, command);
    if (reply != CanFtpResult::kDone) {
        printHook("Error from process:%d in module:%d\n",
                  static_cast<int>(request.getOwner().getIdent().getProcessId()),
                  static_cast<int>(request.getTargetModule()));
    }
    return reply;
}

std::int32_t CanFtpClient::ownerMove(const CanFtpClientMail& request, std::int32_t answer)
{
    return answer == 2 ? ownerSend(request) : ownerFetch(request);
}

std::int32_t CanFtpClient::putWithSave(const CanFtpClientMail& request)
{
    std::int32_t answer = 0;
    if (!ownerAnswer(request, 0, answer)) {
        return CanFtpResult::kNoOwner;
    }
    std::int32_t result = CanFtpResult::kFailed;
    switch (answer) {
    case 1: {
        const std::int32_t reply = prepareOnServer(request, CanFtpCommand::kPutWithSave);
        if (reply != CanFtpResult::kDone) {
            return reply;
        }
        result = ownerSend(request);
        break;
    }
    case 2:
    case 3:
        result = ownerMove(request, answer);
        break;
    default:
        return CanFtpResult::fromOwnerAnswer(answer);
    }
    tellOwner(request.getOwner().getIdent(), 2, request.getParameter(), request.getFirstFile(), kCanFtpClientSource, 422);
    return result;
}

std::int32_t CanFtpClient::getWithLoad(const CanFtpClientMail& request)
{
    const ProcessIdent owner = request.getOwner().getIdent();
    std::int32_t answer = 0;
    if (!ownerAnswer(request, 1, answer)) {
        return CanFtpResult::kNoOwner;
    }
    std::int32_t result = CanFtpResult::kFailed;
    switch (answer) {
    case 1: {
        const std::int32_t reply = prepareOnServer(request, CanFtpCommand::kGetWithLoad);
        if (reply != CanFtpResult::kDone) {
            if (reply == CanFtpResult::kNoOwner) {
                tellOwner(owner, 5, request.getParameter(), request.getFirstFile(), kCanFtpClientSource, 422);
            }
            return reply;
        }
        result = ownerFetch(request);
        break;
    }
    case 2:
    case 3:
        result = ownerMove(request, answer);
        break;
    case 4:
    case 7:
        tellOwner(owner, 5, request.getParameter(), request.getFirstFile(), kCanFtpClientSource, 422);
        return CanFtpResult::fromOwnerAnswer(answer);
    default:
        return CanFtpResult::fromOwnerAnswer(answer);
    }
    tellOwner(owner, 3, request.getParameter(), request.getFirstFile(), kCanFtpClientSource, 422);
    return result;
}

std::int32_t CanFtpClient::ownerStep(const CanFtpClientMail& request)
{
    std::int32_t answer = 0;
    if (!ownerAnswer(request, 4, answer)) {
        return CanFtpResult::kNoOwner;
    }
    if (answer != 1) {
        return CanFtpResult::fromOwnerAnswer(answer);
    }
    return askServer(request, CanFtpCommand::kOwnerStep);
}

std::int32_t CanFtpClient::askServer(const CanFtpClientMail& request, std::int32_t command)
{
    CanFtpServerMail mail;
    mail.setCommand(command);
    mail.setClientModule(ownModule());
    mail.setOwnerProcess(request.getOwner().getIdent().getProcessId());
    mail.setParameters(request.getParameter(), -1);
    mail.setOptions(request.getOptionA(), request.getOptionB());
    mail.setFile(request.getFirstFile());
    return askServer(request.getTargetModule(), mail);
}

std::int32_t CanFtpClient::askServer(std::int32_t module, const CanFtpServerMail& command)
{
    send(processOf(CanFtpProcesses::kServer, module), command);
    return getServerReplyMail(module);
}

std::int32_t CanFtpClient::getServerReplyMail(std::int32_t module)
{
    const UnitStatusClient units;
    std::int32_t silentWaits = 0;
    for (;;) {
        ZelMail mail;
        if (receiveTimeout(mail, CanFtpSettings::getReplyWaitMs())) {
            if (mail.getMsgId() == CanFtpServerReplyMail::kMessageId) {
                CanFtpServerReplyMail reply;
                reply.fromMail(mail);
                return reply.getResult();
            }
            if (mail.getMsgId() == CanFtpClientMail::kMessageId) {
                putAside(mail);
            } else {
                DebugInfo::reportAssertValue(kCanFtpClientSource, 422, mail.getMsgId());
            }
            continue;
        }
        if (!units.isAlive(makeUnitId(module))) {
            printHook("CanFtpClient::getServerReplyMail ERROR: Server Module %s is dead\n",
                      ftpModuleName(module).c_str());
            return CanFtpResult::kFailed;
        }
        if (++silentWaits > CanFtpSettings::getReplyRetries()) {
            printHook("CanFtpClient::getServerReplyMail ERROR: Timeout No reply from %s\n",
                      ftpModuleName(module).c_str());
            return CanFtpResult::kFailed;
        }
    }
}
