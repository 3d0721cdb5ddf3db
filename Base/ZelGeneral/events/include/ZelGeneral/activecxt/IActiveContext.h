// zel::activecxt::IActiveContext: one worker thread and the services that
// code running on it uses: events, timers, datapoints, mails and messages.
// Everything that reaches the context from other threads (events, mails,
// timer expiries, messages) is queued and executed on the context's own
// thread. The getters return non-owning pointers that
// stay valid for the life of the context.
#ifndef ZELGENERAL_ACTIVECXT_IACTIVECONTEXT_H
#define ZELGENERAL_ACTIVECXT_IACTIVECONTEXT_H

#include "ZelGeneral/activecxt/ContextServicesFwd.h"

namespace zel::activecxt {

class IActiveContext {
public:
    virtual ~IActiveContext() = default;
    virtual zel::thread::IThread* getThread() const = 0;
    virtual zel::events::IEventService* getEventService() const = 0;
    virtual zel::time::ITimerService* getTimerService() const = 0;
    virtual zel::datapoint::IDatapointServer* getDatapointServer() const = 0;
    virtual zel::mail::IMailService* getMailService() const = 0;
    virtual zel::messaging::IMessageService* getMessageService() const = 0;
};

} // namespace zel::activecxt

#endif
