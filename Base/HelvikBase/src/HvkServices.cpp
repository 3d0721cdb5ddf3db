#include "HelvikBase/HvkServices.h"

#include "HelvikBase/HvkProcess.h"
#include "HelvikBase/HvkRespMsgList.h"
#include "HelvikBase/HvkStatusServer.h"
#include "HelvikBase/HvkTcpServer.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

std::int32_t portAfterHvk(std::int32_t first, std::int32_t offset)
{
    return first == 0 ? 0 : first + offset;
}

// Makes the process a process of this node in the program's process map,
// so that the mail server delivers its mails.
void enterLocalProcessHvk(std::int32_t processId, const char* name)
{
    ProcessMap* map = ProcessMap::instance();
    if (!map->isKnownProcess(processId, 0)) {
        map->add(ProcessMapEntry(processId, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), name));
    }
}

} // namespace

HvkServices::HvkServices(const HvkSettings& settings, ZelStopWatch::TickSource ticks)
    : m_settings(settings),
      m_ticks(ticks),
      m_statusServer(nullptr),
      m_entries(nullptr),
      m_process(nullptr),
      m_server(nullptr)
{
}

HvkStatusSrv& HvkServices::createStatusServer()
{
    if (m_statusServer == nullptr) {
        m_statusServer = new HvkStatusSrv(portAfterHvk(m_settings.firstPort, 1), portAfterHvk(m_settings.firstPort, 2),
                                          m_settings.address.c_str(), m_settings.idleTimeoutMs, m_ticks);
    }
    return *m_statusServer;
}

HvkTcpServer& HvkServices::createRequestServer()
{
    if (m_server == nullptr) {
        const std::int32_t updatePort = m_statusServer != nullptr ? m_statusServer->getUpdatePort()
                                                                  : portAfterHvk(m_settings.firstPort, 2);
        enterLocalProcessHvk(hvk::kHvkProcessId, "HvkProcess");
        enterLocalProcessHvk(hvk::kHvkTcpServerId, "HvkTcpServer");
        m_entries = new RespMsgList();
        m_process = new HvkProcess(*m_entries, hvk::kHvkProcessId, hvk::kHvkTcpServerId, m_ticks);
        m_server = new HvkTcpServer(*m_entries, m_settings.firstPort, m_settings.address.c_str(), updatePort,
                                    hvk::kHvkTcpServerId, hvk::kHvkProcessId, m_ticks, m_settings.idleTimeoutMs,
                                    m_settings.frameTimeoutMs);
    }
    return *m_server;
}

std::int32_t HvkServices::getRequestPort() const
{
    return m_server != nullptr ? m_server->getPort() : 0;
}

std::int32_t HvkServices::getStatusPort() const
{
    return m_statusServer != nullptr ? m_statusServer->getPort() : 0;
}

std::int32_t HvkServices::getUpdatePort() const
{
    return m_statusServer != nullptr ? m_statusServer->getUpdatePort() : 0;
}
