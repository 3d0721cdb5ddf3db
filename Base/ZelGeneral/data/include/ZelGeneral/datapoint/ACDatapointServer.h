// zel::datapoint::ACDatapointServer: the datapoint server of one active
// context (IActiveContext::getDatapointServer), a MultiDatapointServer of
// two servers it owns, asked in this order:
//
//   1. an event proxy server (EventDatapointServerProxy.h) of the real
//      server it is given, the process-wide MultiDatapointServer: what that
//      serves (the log datapoints and groups) comes as event proxies whose
//      notifications arrive on the context's thread;
//   2. the context's database datapoint server (DbDatapointServer.h): the
//      database datapoints of the context, notified through the context's
//      mail service; it takes the program's database at its first request,
//      so that building a context does not make the database.
//
// The server and what it hands out live as long as the context.
#ifndef ZELGENERAL_DATAPOINT_ACDATAPOINTSERVER_H
#define ZELGENERAL_DATAPOINT_ACDATAPOINTSERVER_H

#include <memory>

#include "ZelGeneral/datapoint/DbDatapointServer.h"
#include "ZelGeneral/datapoint/EventDatapointServerProxy.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel {
namespace events {
class IEventService;
}
namespace mail {
class IMailService;
}
namespace datapoint {

class ACDatapointServer : public MultiDatapointServer {
public:
    // None is owned; the ident is the context's process, to which the
    // database sends its change mails. A null real server or event service
    // throws zel::assert::AssertNotNullFailure ("pRealServer",
    // "pEventService").
    ACDatapointServer(IDatapointServer* realServer, zel::events::IEventService* eventService,
                      zel::mail::IMailService* mailService, const ProcessIdent& ident);
    ACDatapointServer(const ACDatapointServer&) = delete;
    ACDatapointServer& operator=(const ACDatapointServer&) = delete;
    ~ACDatapointServer() override;

private:
    DbDatapointServer m_dbServer;
    std::unique_ptr<EventDatapointServerProxy<>> m_pEventServer;
};

} // namespace datapoint
} // namespace zel

#endif
