// zel::logfileservice::startLogContext<EntryEvent, LoadSaveEvent>: the
// started context of a log's service form. The mail events of the log's
// two mails (its entries and its load/save orders) are made by creators of
// priority 2; the context's event group, named after the log, holds 1000
// entries without a control item; the context has a stack of 16384 bytes
// and starts with the system. It lives for the rest of the program.
#ifndef BASE_LOGFILESERVICE_LOGSERVICECONTEXT_H
#define BASE_LOGFILESERVICE_LOGSERVICECONTEXT_H

#include <memory>

#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/log/SingletonLogService.h"

namespace zel::logfileservice {

template <class EntryEvent, class LoadSaveEvent>
zel::activecxt::ActiveContext* startLogContext(const char* groupName, const char* contextName,
                                               const ProcessIdent& ident, TaskPriority priority,
                                               MailboxSize mailboxSize)
{
    zel::mail::SingletonMailEventFactory::instance()->registerCreator(
        std::make_shared<typename EntryEvent::Creator>(2));
    zel::mail::SingletonMailEventFactory::instance()->registerCreator(
        std::make_shared<typename LoadSaveEvent::Creator>(2));
    zel::log::ILogGroup* group = zel::log::SingletonLogService::instance()->createEventGroup(
        ZelString(groupName), 1000, DataBaseIdent::own(DataBaseIdent::kNoId));
    auto* context = new zel::activecxt::ActiveContext(
        contextName, ident, ProcessSetup{priority, StackSize{16384}, mailboxSize}, group, true);
    context->start();
    return context;
}

} // namespace zel::logfileservice

#endif
