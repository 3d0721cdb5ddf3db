/*
 * Keeps the operating time totals as persistent data, loaded on construction and written back by
 * save; set changes just the copy in memory. A mutex guards the totals in get, set and serialize.
 */
#include "QuorSystem/RBPersistentData.h"

#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelMutexBase.h"

namespace rb {

RBPersistentData* RBPersistentData::instance()
{
    return Singleton<RBPersistentData>::getInstance();
}

RBPersistentData::RBPersistentData() : m_mutex("RBPersistentData")
{
    load();
}

RBPersistentData::~RBPersistentData() = default;

std::int32_t RBPersistentData::get(OperatingTime time)
{
    MutexLock lock(m_mutex);
    return m_totals[static_cast<std::size_t>(time)];
}

void RBPersistentData::set(OperatingTime time, std::int32_t seconds)
{
    MutexLock lock(m_mutex);
    m_totals[static_cast<std::size_t>(time)] = seconds;
}

void RBPersistentData::save()
{
    PersistentData::save();
}

void RBPersistentData::load()
{
    restore();
}

void RBPersistentData::serialize(bool write)
{
    MutexLock lock(m_mutex);
    // One walk serves both directions, so the order of m_totals is the stored layout, and moving
    // an entry would load saved totals into the wrong place.
    std::int32_t offset = 0;
    for (std::int32_t& total : m_totals) {
        persistInt(total, offset, write);
    }
}

} // namespace rb
