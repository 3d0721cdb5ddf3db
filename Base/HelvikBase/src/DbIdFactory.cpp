#include "HelvikBase/DbIdFactory.h"

#include <mutex>

#include "ZelBasic/Singleton.h"

DbIdFactory* DbIdFactory::instance()
{
    return Singleton<DbIdFactory>::getInstance();
}

DbIdFactory::DbIdFactory() : m_mutex("DbIdFactory"), m_next(kFirstId) {}

std::int32_t DbIdFactory::nextId()
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    return m_next++;
}
