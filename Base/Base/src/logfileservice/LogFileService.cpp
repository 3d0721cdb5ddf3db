#include "Base/logfileservice/LogFileService.h"

#include <typeinfo>

#include "Base/logfileservice/LogExportCopy.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ZelStringUC.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::logfileservice::service::detail::ExportLogFilesCmd)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::logfileservice::service::detail::ExportLogFilesReply)

namespace zel::logfileservice::service::detail {

LogFileService::LogFileService(ILogFileExporter* exporter, zel::messaging::IMessageService* messageService)
    : m_pLogFileExporter(exporter), m_pMessageService(messageService)
{
    zel::assert::assertNotNull(exporter, "m_pLogFileExporter", __FILE__, __LINE__);
    zel::assert::assertNotNull(messageService, "m_pMessageService", __FILE__, __LINE__);
    m_pMessageService->addMessageHandler(this);
}

bool LogFileService::handle(zel::messaging::IMessage& message, const zel::messaging::MessageInfo& info,
                            const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender)
{
    if (typeid(message) != typeid(ExportLogFilesCmd)) {
        return false;
    }
    onExportLogFiles(static_cast<const ExportLogFilesCmd&>(message), info, sender);
    return true;
}

void LogFileService::onExportLogFiles(const ExportLogFilesCmd& command, const zel::messaging::MessageInfo& info,
                                      const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender)
{
    zel::remotefile::ZelRemoteFileInfo destination(command.getDestination());
    ZelString folder;
    destination.getName().toUtf8(folder);
    if (isConfinedPath(folder.c_str())) {
        m_pLogFileExporter->exportLogFiles(destination);
    }
    m_pMessageService->reply(std::make_shared<ExportLogFilesReply>(), info, sender);
}

} // namespace zel::logfileservice::service::detail
