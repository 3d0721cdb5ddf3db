#include "Base/devlog/DeveloperLogBase.h"

#include <cstdio>
#include <memory>
#include <string>

#include "Base/BaseLogWriter.h"
#include "Base/logfileservice/LogExportCopy.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ZelMemoryPool.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"

namespace zel::devlog {

DeveloperLogBase::DeveloperLogBase(IDeveloperLogWriter* writer) : m_pDeveloperLogWriter(writer), m_entryBlock()
{
    zel::assert::assertNotNull(writer, "DeveloperLog::m_pDeveloperLogWriter", __FILE__, __LINE__);
}

void DeveloperLogBase::writeHeader(long logNumber, ZelFile* file)
{
    const ILogHeaderSource& source = ILogHeaderSource::installed();
    const ZelString designation = zel::logging::BaseLogWriter::getModuleDesignation();
    char line[200];
    std::snprintf(line, sizeof line, "!!!!!!!!!!!!!!!!!! %sDeveloper Log no. %ld !!!!!!!!!!!!!!!!!!",
                  designation.c_str(), logNumber);
    file->writeLine(line, true);
    file->writeLine(zel::logging::BaseLogWriter::getSerialNumberLine(source), true);
    file->writeLine(zel::logging::BaseLogWriter::getVersionLine(source), true);
    file->writeLine(zel::logging::BaseLogWriter::getClosingLine(), true);
}

void* DeveloperLogBase::takeEntryBuffer(ZelMail& mail)
{
    zel::mail::ZelMemoryPoolHandleMail message;
    message.fromMail(mail);
    m_entryBlock = message.getHandle();
    return m_entryBlock.hasBuffer() ? m_entryBlock.getBuffer() : nullptr;
}

void DeveloperLogBase::freeEntryBlock()
{
    if (m_entryBlock.hasBuffer()) {
        ZelMemoryPoolAccess().free(m_entryBlock);
    }
    m_entryBlock = ZelMemoryPoolHandle();
}

bool DeveloperLogBase::exportLogFiles(zel::remotefile::ZelRemoteFileInfo& destination)
{
    const std::string stem = zel::logfileservice::exportFileStem();
    const std::string folder = zel::logfileservice::exportFolder(destination);
    const long logs = getNumberOfLogs();
    bool result = logs > 0;
    for (long log = 0; log < logs; ++log) {
        const std::string name = stem + ".DE" + std::to_string(log);
        std::shared_ptr<ZelFile> local = zel::logfileservice::makeLocalExportFile(name);
        if (!writeLogToFile(log, local.get())) {
            result = false;
            continue;
        }
        if (!zel::logfileservice::copyToDestination(*local, destination,
                                                    zel::logfileservice::joinExportPath(folder, name))) {
            result = false;
        }
    }
    return result;
}

} // namespace zel::devlog
