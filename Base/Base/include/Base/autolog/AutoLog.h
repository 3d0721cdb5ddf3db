// zel::autolog::AutoLog: the service form of the auto log, a mail handler
// on the "Autolog" context and the log's file exporter. It starts the log
// with the line "**** QUOR Started ****"; a mail copy event (-3) is filed
// and the log flushed; a load/save order (-12) is served and answered as
// the process form does (AutoLogProcess.h), in the name of the context.
// The export writes both files of the log, merged, into the RAM-disk file
// "ddhhmmss.AUT" of the local time and copies it into the destination,
// whose path is the folder text followed directly by that name (the
// requester ends the folder with its separator).
#ifndef BASE_AUTOLOG_AUTOLOG_H
#define BASE_AUTOLOG_AUTOLOG_H

#include <boost/mpl/vector.hpp>

#include "Base/MailStorageReciever.h"
#include "Base/logfileservice/ILogFileExporter.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/ZelMailEvent.h"

namespace zel::autolog {

typedef zel::mail::ZelMailEvent<LoadSaveMail, LoadSaveMail::kMessageId> AutoLogLoadSaveEvent;
typedef zel::mail::ZelMailEvent<StorageMail, StorageMail::kMessageId> AutoLogStorageEvent;

class AutoLog : public zel::events::EventHandler<boost::mpl::vector<AutoLogLoadSaveEvent, AutoLogStorageEvent>>,
                public zel::logfileservice::service::ILogFileExporter {
public:
    // The extract (may be null) is not owned; ticks and clock as the
    // receiver takes them.
    AutoLog(IMailDataExtract* extract, const ProcessIdent& context, MailStorageReciever::TickSource ticks = nullptr,
            zel::time::ILocalClock* clock = nullptr);

    void handle(const AutoLogLoadSaveEvent& event) override;
    void handle(const AutoLogStorageEvent& event) override;
    bool exportLogFiles(zel::remotefile::ZelRemoteFileInfo& destination) override;

    MailStorageReciever& getReceiver() { return m_receiver; }

private:
    ProcessIdent m_context;
    MailStorageReciever m_receiver;
};

} // namespace zel::autolog

#endif
