// zel::logfileservice::service::detail::LogFileService: the file service of
// one log on the message service of the log's active context. It takes
// ExportLogFilesCmd messages (of exactly that type; others are left to the
// context's other handlers), has the log export its files into the named
// destination and answers every command with an ExportLogFilesReply, also
// when the export failed. A destination folder that would leave its disk
// folder (a ".." part, a leading separator, a drive letter) is refused:
// nothing is written, the reply still goes out.
//
// It runs on the context's thread, the same that serves the log's mails.
#ifndef BASE_LOGFILESERVICE_LOGFILESERVICE_H
#define BASE_LOGFILESERVICE_LOGFILESERVICE_H

#include "Base/logfileservice/ExportLogFilesCmd.h"
#include "Base/logfileservice/ILogFileExporter.h"
#include "ZelGeneral/activecxt/Messaging.h"

namespace zel::logfileservice::service::detail {

class LogFileService : public zel::messaging::IMessageHandler {
public:
    // Neither is owned; null: AssertNotNullFailure. Registers itself with
    // the message service.
    LogFileService(ILogFileExporter* exporter, zel::messaging::IMessageService* messageService);

    bool handle(zel::messaging::IMessage& message, const zel::messaging::MessageInfo& info,
                const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender) override;

    void onExportLogFiles(const ExportLogFilesCmd& command, const zel::messaging::MessageInfo& info,
                          const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender);

private:
    ILogFileExporter* m_pLogFileExporter;
    zel::messaging::IMessageService* m_pMessageService;
};

} // namespace zel::logfileservice::service::detail

#endif
