#include "ZelGeneral/can/CanNetTable.h"

#include <mutex>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/can/Can.h"

namespace {

const char kCanNetTableSource[] = "CanNetTable";

std::atomic<CanNetTable*> g_installed{nullptr};

} // namespace

CanNetTable::CanNetTable(ZelStopWatch::TickSource ticks) : m_ticks(ticks), m_owned(), m_nets(), m_busSendOff(false)
{
    for (std::atomic<Can*>& net : m_nets) {
        net = nullptr;
    }
    CanNetTable* none = nullptr;
    if (!g_installed.compare_exchange_strong(none, this)) {
        DebugInfo::reportAssert(kCanNetTableSource, __LINE__);
    }
}

CanNetTable::~CanNetTable()
{
    {
        const std::unique_lock<std::shared_mutex> alone(useMutex());
        CanNetTable* self = this;
        g_installed.compare_exchange_strong(self, nullptr);
    }
    for (std::uint16_t net = kNets; net-- > 0;) {
        m_nets[net] = nullptr;
        m_owned[net].reset();
    }
}

std::shared_mutex& CanNetTable::useMutex()
{
    // Never destroyed: tasks may use the CAN functions to the very end.
    static std::shared_mutex* const mutex = new std::shared_mutex();
    return *mutex;
}

CanNetTable* CanNetTable::installed()
{
    return g_installed.load();
}

CanNetTable& CanNetTable::installedOrProgram()
{
    CanNetTable* table = installed();
    if (table != nullptr) {
        return *table;
    }
    lockSingletonMutex();
    if (installed() == nullptr) {
        // The program's own table: installed for good, never destroyed.
        new CanNetTable();
    }
    table = installed();
    unlockSingletonMutex();
    return *table;
}

Can* CanNetTable::find(std::uint16_t net) const
{
    return net < kNets ? m_nets[net].load() : nullptr;
}

bool CanNetTable::create(std::uint16_t net, const char* netName, const char* consoleTitle, std::uint8_t bitRateCode)
{
    if (net >= kNets || m_owned[net] != nullptr) {
        return false;
    }
    m_owned[net] = std::make_unique<Can>(net, netName, consoleTitle, bitRateCode, m_ticks);
    m_nets[net] = m_owned[net].get();
    return true;
}

bool CanNetTable::create(std::uint16_t net, const char* netName, const char* consoleTitle, const Can::Mode& mode)
{
    if (net >= kNets || m_owned[net] != nullptr) {
        return false;
    }
    m_owned[net] = std::make_unique<Can>(net, netName, consoleTitle, mode, m_ticks);
    m_nets[net] = m_owned[net].get();
    return true;
}
