#include "ZelGeneral/canftp/CanFtpClientProxy.h"

#include <memory>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/canftp/CanFtpClient.h"
#include "ZelGeneral/canftp/CanFtpClientMail.h"
#include "ZelGeneral/canftp/CanFtpReplyMail.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/canftp/CanFtpSdoFileMover.h"
#include "ZelGeneral/canftp/CanFtpServer.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

std::int32_t proxyOwnModule()
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
}

CanFtpClientMail makeRequest(std::int32_t command, std::int32_t module, const ZelFileInfo& first,
                             const ZelFileInfo& second)
{
    CanFtpClientMail mail;
    mail.setCommand(command);
    mail.setModule(module);
    mail.setFirstFile(first);
    mail.setSecondFile(second);
    return mail;
}

CanFtpClientMail makeOwnerRequest(std::int32_t command, std::int32_t module, const ProcessIdent& owner,
                                  std::int32_t parameter, const ZelFileInfo& file)
{
    CanFtpClientMail mail = makeRequest(command, module, file, ZelFileInfo());
    mail.setOwner(ProcessIdentRecord(owner));
    mail.setParameter(parameter);
    return mail;
}

} // namespace

CanFtpClientProxy* CanFtpClientProxy::instance()
{
    return Singleton<CanFtpClientProxy>::getInstance();
}

CanFtpClientProxy::CanFtpClientProxy()
    : ZelProcess(ProcessMap::instance()->getLocalProcessId(CanFtpProcesses::kProxy), kPriority, kStackSize,
                 kMailboxSize, "CANFtpClientPx", nullptr, true),
      m_server(new CanFtpServer()),
      m_client(new CanFtpClient()),
      m_mutex("CanFtpClientProxy"),
      m_signal(nullptr),
      m_result(CanFtpResult::kFailed)
{
    OSH_createEvent(&m_signal, "CanFtpClientProxy");
    if (CanFtpFileMover::installed() == nullptr) {
        CanFtpFileMover::install(CanFtpSdoFileMover::instance());
    }
    m_server->resume();
    m_client->resume();
    resume();
}

CanFtpClientProxy::~CanFtpClientProxy()
{
    OSH_deleteEvent(m_signal);
}

void CanFtpClientProxy::run()
{
    for (;;) {
        ZelMail mail;
        receive(mail);
        if (mail.getMsgId() != CanFtpReplyMail::kMessageId) {
            DebugInfo::reportAssertValue("CanFtpClientProxy", 268, mail.getMsgId());
            continue;
        }
        CanFtpReplyMail reply;
        reply.fromMail(mail);
        m_result = reply.getResult();
        OSH_setEvent(m_signal);
    }
}

std::int32_t CanFtpClientProxy::request(const CanFtpClientMail& mail)
{
    return request(mail, proxyOwnModule());
}

std::int32_t CanFtpClientProxy::request(const CanFtpClientMail& mail, std::int32_t clientModule)
{
    m_mutex.lock();
    OSH_resetEvent(m_signal);
    const ProcessIdent client = ProcessMap::instance()->getProcessIdent(CanFtpProcesses::kClient, clientModule);
    std::int32_t result = CanFtpResult::kFailed;
    if (sendTimeout(client, mail, kHandOverMs)) {
        OSH_waitEvent(m_signal);
        result = m_result;
    }
    m_mutex.unlock();
    return result;
}

std::int32_t CanFtpClientProxy::listInto(const ZelFileInfo& directory, std::int32_t module, std::uint8_t withDate,
                                         std::uint8_t withTime, ZelText* sink, ZelList<ZelString>* lines)
{
    const ZelFileInfo listing(FILE_TYPE_RAM, DISK_NONE, ZelString("CFCP_dl"), FORMAT_STANDARD, false);
    CanFtpClientMail mail = makeRequest(CanFtpCommand::kList, module, directory, listing);
    mail.setOptions(withDate, withTime);
    const std::int32_t result = request(mail);
    if (result != CanFtpResult::kDone) {
        return result;
    }
    ZelFileFactory factory;
    std::shared_ptr<ZelFile> file = factory.create(listing);
    if (!file || !file->open(1)) {
        return CanFtpResult::kFileError;
    }
    ZelString line;
    while (file->readLine(line, false)) {
        if (sink != nullptr) {
            sink->writeLine(line, true);
        }
        if (lines != nullptr) {
            lines->addTail(line);
        }
    }
    file->close();
    return result;
}

std::int32_t CanFtpClientProxy::listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelText& sink,
                                              std::uint8_t withDate, std::uint8_t withTime)
{
    return listInto(directory, module, withDate, withTime, &sink, nullptr);
}

std::int32_t CanFtpClientProxy::listDirectory(const ZelFileInfo& directory, std::int32_t module,
                                              ZelList<ZelString>& lines, std::uint8_t withDate,
                                              std::uint8_t withTime)
{
    return listInto(directory, module, withDate, withTime, nullptr, &lines);
}

std::int32_t CanFtpClientProxy::download(const ZelFileInfo& source, const ZelFileInfo& destination,
                                         std::int32_t module)
{
    return request(makeRequest(CanFtpCommand::kDownload, module, source, destination));
}

std::int32_t CanFtpClientProxy::upload(const ZelFileInfo& source, std::int32_t module,
                                       const ZelFileInfo& destination)
{
    return request(makeRequest(CanFtpCommand::kUpload, module, source, destination));
}

std::int32_t CanFtpClientProxy::upload(const ZelFileInfo& source, std::int32_t module,
                                       const ZelFileInfo& destination, std::int32_t clientModule)
{
    return request(makeRequest(CanFtpCommand::kUpload, module, source, destination), clientModule);
}

std::int32_t CanFtpClientProxy::putWithSave(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter,
                                            const ZelFileInfo& file)
{
    return request(makeOwnerRequest(CanFtpCommand::kPutWithSave, module, owner, parameter, file));
}

std::int32_t CanFtpClientProxy::getWithLoad(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter,
                                            const ZelFileInfo& file)
{
    return request(makeOwnerRequest(CanFtpCommand::kGetWithLoad, module, owner, parameter, file));
}

std::int32_t CanFtpClientProxy::ownerStep(std::int32_t module, const ProcessIdent& owner, std::int32_t parameter)
{
    return request(makeOwnerRequest(CanFtpCommand::kOwnerStep, module, owner, parameter, ZelFileInfo()));
}

std::int32_t CanFtpClientProxy::createDirectory(const ZelFileInfo& directory, std::int32_t module)
{
    return request(makeRequest(CanFtpCommand::kCreateDirectory, module, directory, ZelFileInfo()));
}

std::int32_t CanFtpClientProxy::removeDirectory(const ZelFileInfo& directory, std::int32_t module)
{
    return request(makeRequest(CanFtpCommand::kRemoveDirectory, module, directory, ZelFileInfo()));
}

std::int32_t CanFtpClientProxy::deleteFile(const ZelFileInfo& file, std::int32_t module)
{
    return request(makeRequest(CanFtpCommand::kDeleteFile, module, file, ZelFileInfo()));
}

std::int32_t CanFtpClientProxy::setReadOnly(const ZelFileInfo& file, std::int32_t module, bool readOnly)
{
    const std::int32_t command = readOnly ? CanFtpCommand::kSetReadOnly : CanFtpCommand::kClearReadOnly;
    return request(makeRequest(command, module, file, ZelFileInfo()));
}

std::int32_t CanFtpClientProxy::queryReadOnly(const ZelFileInfo& file, std::int32_t module)
{
    return request(makeRequest(CanFtpCommand::kQueryReadOnly, module, file, ZelFileInfo()));
}

std::int32_t CanFtpClientProxy::rename(const ZelFileInfo& file, std::int32_t module, const ZelFileInfo& newName)
{
    return request(makeRequest(CanFtpCommand::kRename, module, file, newName), module);
}

std::int32_t CanFtpClientProxy::downloadReleasingDisk(const ZelFileInfo& source, std::int32_t module,
                                                      const ZelFileInfo& destination, std::int32_t clientModule)
{
    return request(makeRequest(CanFtpCommand::kDownloadReleasingDisk, module, source, destination), clientModule);
}

std::int32_t CanFtpClientProxy::broadcast(const ZelFileInfo& source, const ZelFileInfo& destination,
                                          const HwModuleList& modules)
{
    CanFtpClientMail mail = makeRequest(CanFtpCommand::kBroadcast, -1, source, destination);
    mail.setModules(modules);
    return request(mail);
}
