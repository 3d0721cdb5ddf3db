#include "ZelGeneral/canftp/CanFtpRequests.h"

#include <memory>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/canftp/CanFtpClientMail.h"
#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/file/ZelFileFactory.h"

std::int32_t CanFtpRequests::ownModule()
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
}

CanFtpClientMail CanFtpRequests::makeRequest(std::int32_t command, std::int32_t module, const ZelFileInfo& first,
                                             const ZelFileInfo& second)
{
    CanFtpClientMail mail;
    mail.setCommand(command);
    mail.setModule(module);
    mail.setFirstFile(first);
    mail.setSecondFile(second);
    return mail;
}

std::int32_t CanFtpRequests::listInto(const ZelFileInfo& directory, std::int32_t module, std::uint8_t withDate,
                                      std::uint8_t withTime, ZelText* sink, ZelList<ZelString>* lines)
{
    const ZelFileInfo listing(FILE_TYPE_RAM, DISK_NONE, ZelString("CFCP_dl"), FORMAT_STANDARD, false);
    CanFtpClientMail mail = makeRequest(CanFtpCommand::kList, module, directory, listing);
    mail.setOptions(withDate, withTime);
    const std::int32_t result = handOver(mail, ownModule());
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

std::int32_t CanFtpRequests::listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelText& sink,
                                           std::uint8_t withDate, std::uint8_t withTime)
{
    return listInto(directory, module, withDate, withTime, &sink, nullptr);
}

std::int32_t CanFtpRequests::listDirectory(const ZelFileInfo& directory, std::int32_t module, ZelList<ZelString>& lines,
                                           std::uint8_t withDate, std::uint8_t withTime)
{
    return listInto(directory, module, withDate, withTime, nullptr, &lines);
}

std::int32_t CanFtpRequests::download(const ZelFileInfo& source, const ZelFileInfo& destination, std::int32_t module)
{
    return handOver(makeRequest(CanFtpCommand::kDownload, module, source, destination), ownModule());
}

std::int32_t CanFtpRequests::upload(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination)
{
    return handOver(makeRequest(CanFtpCommand::kUpload, module, source, destination), ownModule());
}

std::int32_t CanFtpRequests::upload(const ZelFileInfo& source, std::int32_t module, const ZelFileInfo& destination,
                                    std::int32_t clientModule)
{
    return handOver(makeRequest(CanFtpCommand::kUpload, module, source, destination), clientModule);
}

std::int32_t CanFtpRequests::createDirectory(const ZelFileInfo& directory, std::int32_t module)
{
    return handOver(makeRequest(CanFtpCommand::kCreateDirectory, module, directory, ZelFileInfo()), ownModule());
}

std::int32_t CanFtpRequests::removeDirectory(const ZelFileInfo& directory, std::int32_t module)
{
    return handOver(makeRequest(CanFtpCommand::kRemoveDirectory, module, directory, ZelFileInfo()), ownModule());
}

std::int32_t CanFtpRequests::deleteFile(const ZelFileInfo& file, std::int32_t module)
{
    return handOver(makeRequest(CanFtpCommand::kDeleteFile, module, file, ZelFileInfo()), ownModule());
}

std::int32_t CanFtpRequests::setReadOnly(const ZelFileInfo& file, std::int32_t module, bool readOnly)
{
    const std::int32_t command = readOnly ? CanFtpCommand::kSetReadOnly : CanFtpCommand::kClearReadOnly;
    return handOver(makeRequest(command, module, file, ZelFileInfo()), ownModule());
}

std::int32_t CanFtpRequests::queryReadOnly(const ZelFileInfo& file, std::int32_t module)
{
    return handOver(makeRequest(CanFtpCommand::kQueryReadOnly, module, file, ZelFileInfo()), ownModule());
}

std::int32_t CanFtpRequests::rename(const ZelFileInfo& file, std::int32_t module, const ZelFileInfo& newName)
{
    return handOver(makeRequest(CanFtpCommand::kRename, module, file, newName), module);
}

std::int32_t CanFtpRequests::downloadReleasingDisk(const ZelFileInfo& source, std::int32_t module,
                                                   const ZelFileInfo& destination, std::int32_t clientModule)
{
    return handOver(makeRequest(CanFtpCommand::kDownloadReleasingDisk, module, source, destination), clientModule);
}

std::int32_t CanFtpRequests::broadcast(const ZelFileInfo& source, const ZelFileInfo& destination,
                                       const HwModuleList& modules)
{
    CanFtpClientMail mail = makeRequest(CanFtpCommand::kBroadcast, -1, source, destination);
    mail.setModules(modules);
    return handOver(mail, ownModule());
}
