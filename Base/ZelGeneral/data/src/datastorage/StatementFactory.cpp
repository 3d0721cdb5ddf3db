#include "ZelGeneral/datastorage/StatementFactory.h"

#include <atomic>

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/datastorage/SQLiteStmt.h"

namespace zel::datastorage {

namespace {

std::atomic<ISQLStmtFactory*> s_installedStatementFactory{nullptr};

} // namespace

ISQLStmtFactory& getStatementFactory()
{
    ISQLStmtFactory* factory = s_installedStatementFactory.load(std::memory_order_acquire);
    if (factory != nullptr) {
        return *factory;
    }
    lockSingletonMutex();
    factory = s_installedStatementFactory.load(std::memory_order_acquire);
    if (factory == nullptr) {
        factory = sqlite::SQLiteStmtFactory::instance();
        s_installedStatementFactory.store(factory, std::memory_order_release);
    }
    unlockSingletonMutex();
    return *factory;
}

void installStatementFactory(ISQLStmtFactory& factory)
{
    s_installedStatementFactory.store(&factory, std::memory_order_release);
}

} // namespace zel::datastorage
