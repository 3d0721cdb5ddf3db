#include "Base/autolog/AutoLogServiceFactory.h"

#include "Base/autolog/AutoLog.h"
#include "Base/autolog/AutoLogFileService.h"
#include "Base/autolog/AutoLogProcess.h"
#include "Base/logfileservice/OfferLogFiles.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/log/SingletonLogService.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::ServiceAvailableEvent<zel::autolog::AutoLogFileService>)

namespace zel {
namespace autolog {

AutoLogServiceFactory::AutoLogServiceFactory() : m_created(false) {}

AutoLogServiceFactory* AutoLogServiceFactory::instance() { return Singleton<AutoLogServiceFactory>::getInstance(); }

int AutoLogServiceFactory::create(IMailDataExtract* extract)
{
    if (m_created) {
        throw zel::assert::AssertNotEqualFailure<bool>(__FILE__, __LINE__, "Auto log service already created",
                                                       m_created, true);
    }
    zel::mail::SingletonMailEventFactory::instance()->registerCreator(std::make_shared<AutoLogStorageEvent::Creator>(2));
    zel::mail::SingletonMailEventFactory::instance()->registerCreator(
        std::make_shared<AutoLogLoadSaveEvent::Creator>(2));
    zel::log::ILogGroup* group = zel::log::SingletonLogService::instance()->createEventGroup(
        ZelString("Autolog"), 1000, DataBaseIdent::own(DataBaseIdent::kNoId));
    const ProcessIdent ident(AutoLogProcess::processIdForModule());
    auto* context = new zel::activecxt::ActiveContext("Autolog", ident, 4, 16384, 100, group, true);
    context->start();
    AutoLog* autoLog = new AutoLog(extract, ident);
    context->getMailService()->addMailHandler(autoLog);
    zel::logfileservice::offerLogFiles<AutoLogFileService>(autoLog, context);
    m_created = true;
    return 0;
}

} // namespace autolog
} // namespace zel
