#include "Base/autolog/AutoLogServiceFactory.h"

#include "Base/autolog/AutoLog.h"
#include "Base/autolog/AutoLogFileService.h"
#include "Base/autolog/AutoLogProcess.h"
#include "Base/logfileservice/LogServiceContext.h"
#include "Base/logfileservice/OfferLogFiles.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IMailService.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::ServiceAvailableEvent<zel::autolog::AutoLogFileService>)

namespace zel::autolog {

AutoLogServiceFactory::AutoLogServiceFactory() : m_created(false) {}

AutoLogServiceFactory* AutoLogServiceFactory::instance() { return Singleton<AutoLogServiceFactory>::getInstance(); }

int AutoLogServiceFactory::create(IMailDataExtract* extract)
{
    if (m_created) {
        throw zel::assert::AssertNotEqualFailure<bool>(__FILE__, __LINE__, "Auto log service already created",
                                                       m_created, true);
    }
    const ProcessIdent ident(AutoLogProcess::processIdForModule());
    zel::activecxt::ActiveContext* context =
        zel::logfileservice::startLogContext<AutoLogStorageEvent, AutoLogLoadSaveEvent>(
            "Autolog", "Autolog", ident, TaskPriority::kAutoLogProcess, MailboxSize{100});
    AutoLog* autoLog = new AutoLog(extract, ident);
    context->getMailService()->addMailHandler(autoLog);
    zel::logfileservice::offerLogFiles<AutoLogFileService>(autoLog, context);
    m_created = true;
    return 0;
}

} // namespace zel::autolog
