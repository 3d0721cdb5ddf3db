#include "Base/autolog/AutoLog.h"

#include <memory>
#include <string>

#include "Base/autolog/AutoLogProcess.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "Base/logfileservice/LogExportCopy.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"

namespace zel::autolog {

AutoLog::AutoLog(IMailDataExtract* extract, const ProcessIdent& context, MailStorageReciever::TickSource ticks,
                 zel::time::ILocalClock* clock)
    : m_context(context), m_receiver(nullptr, extract, ticks, clock)
{
    m_receiver.writeTextLine(ZelString("**** QUOR Started ****"));
}

void AutoLog::handle(const AutoLogStorageEvent& event)
{
    ZelMail mail = event.getMail();
    m_receiver.storeMail(mail);
    m_receiver.processAndFlush();
}

void AutoLog::handle(const AutoLogLoadSaveEvent& event)
{
    zel::logfileservice::answerLoadSave(m_context, event.getMail().getSender(),
                                        AutoLogProcess::serveLoadSave(m_receiver, event.getMessage()));
}

bool AutoLog::exportLogFiles(zel::remotefile::ZelRemoteFileInfo& destination)
{
    // The folder is followed by the name as it is: a client names it with
    // its closing separator.
    const std::string name = zel::logfileservice::exportFileStem() + ".AUT";
    std::shared_ptr<ZelFile> local = zel::logfileservice::makeLocalExportFile(name);
    if (!m_receiver.saveTo(*local)) {
        return false;
    }
    return zel::logfileservice::copyToRenamedDestination(*local, destination,
                                                         zel::logfileservice::exportFolder(destination) + name);
}

} // namespace zel::autolog
