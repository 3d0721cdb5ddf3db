/*
 * Keeps the serial lines of the process under their port numbers, in two maps guarded by one
 * mutex. Numbers up to kLastPlatformPort hold lines entered from outside; higher ones hold
 * DDSComGeneral objects made by createPort. getPort chooses the map by the number alone.
 */
#include "Hw/DDScomFactory.h"

#include "Hw/DDSComGeneral.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

constexpr const char kDDScomFactorySource[] = "DDScomFactory";

} // namespace

DDScomFactory* DDScomFactory::instance()
{
    return Singleton<DDScomFactory>::getInstance();
}

DDScomFactory::DDScomFactory()
    : m_mutex("DDScomFactory"), m_general(kGeneralCapacity), m_platform(kPlatformCapacity)
{
}

DDScomFactory::~DDScomFactory()
{
    // Only the lines made by createPort are deleted; the factory does not delete those from
    // enterPlatformPort.
    for (long i = 0; i < m_general.getCount(); ++i) {
        delete m_general.getValueAt(i);
    }
}

DDSComGeneral* DDScomFactory::createPort(std::int32_t port)
{
    if (port <= kLastPlatformPort) {
        throw zel::assert::AssertGreaterFailure<long>(kDDScomFactorySource, __LINE__, "port", port, kLastPlatformPort);
    }
    MutexLock lock(m_mutex);
    if (m_general.contains(port)) {
        throw zel::assert::AssertTrueFailure(kDDScomFactorySource, __LINE__, "port");
    }
    // A full map is reported and gives a null pointer, while a wrong or repeated number throws, so
    // callers have to check the result too.
    if (m_general.getCount() >= m_general.getCapacity()) {
        DebugInfo::reportAssertValue(kDDScomFactorySource, __LINE__, port);
        return nullptr;
    }
    DDSComGeneral* line = new DDSComGeneral;
    m_general.insert(port, line);
    return line;
}

void DDScomFactory::enterPlatformPort(std::int32_t port, IDDSCom* line)
{
    if (port < 0 || port > kLastPlatformPort) {
        DebugInfo::reportAssertValue(kDDScomFactorySource, __LINE__, port);
        return;
    }
    MutexLock lock(m_mutex);
    m_platform.insert(port, line);
}

IDDSCom* DDScomFactory::getPort(std::int32_t port)
{
    IDDSCom* line = nullptr;
    {
        MutexLock lock(m_mutex);
        if (port <= kLastPlatformPort) {
            m_platform.find(port, line);
        } else {
            DDSComGeneral* general = nullptr;
            m_general.find(port, general);
            line = general;
        }
    }
    // Thrown after the mutex is released; a port entered with a null line counts as unknown.
    if (line == nullptr) {
        throw zel::assert::AssertNotNullFailure(kDDScomFactorySource, __LINE__, "port");
    }
    return line;
}
