#include "Base/autolog/AutoLog.h"

#include <cstdio>

#include "Base/autolog/AutoLogProcess.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "Base/logfileservice/LogExportCopy.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelBasic/ZelStringUC.h"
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
    ZelSystemTime now;
    ZelDateTimeProvider().getSystemTime(now);
    char name[32];
    std::snprintf(name, sizeof name, "%02d%02d%02d%02d.AUT", now.day, now.hour, now.minute, now.second);
    std::shared_ptr<ZelFile> local = zel::logfileservice::makeLocalExportFile(name);
    if (!m_receiver.saveTo(*local)) {
        return false;
    }
    ZelString folder;
    destination.getName().toUtf8(folder);
    const std::string path = std::string(folder.c_str()) + name;
    destination.setName(ZelStringUC(ZelString(path.c_str())));
    return zel::logfileservice::copyToDestination(*local, destination, path);
}

} // namespace zel::autolog
