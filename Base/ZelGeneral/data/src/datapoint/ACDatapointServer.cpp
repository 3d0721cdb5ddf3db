#include "ZelGeneral/datapoint/ACDatapointServer.h"

namespace zel::datapoint {

ACDatapointServer::ACDatapointServer(IDatapointServer* realServer, zel::events::IEventService* eventService,
                                     zel::mail::IMailService* mailService, const ProcessIdent& ident)
    : MultiDatapointServer(),
      m_dbServer(nullptr, ident, mailService),
      m_pEventServer(createEventDatapointServerProxy(realServer, eventService))
{
    addServer(m_pEventServer.get());
    addServer(&m_dbServer);
}

ACDatapointServer::~ACDatapointServer()
{
    removeServer(&m_dbServer);
    removeServer(m_pEventServer.get());
    m_pEventServer.reset();
}

} // namespace zel::datapoint
