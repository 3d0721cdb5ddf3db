#include "ZelGeneral/database/DataBaseVariable.h"

#include "ZelBasic/DebugInfo.h"

DataBaseVariable::DataBaseVariable() : m_numberOfItems(0), m_item(nullptr), m_others(), m_mutex(nullptr) {}

void DataBaseVariable::set(std::int32_t numberOfItems, IDbItem* item, ZelMutexBase* mutex)
{
    m_numberOfItems = numberOfItems;
    m_item = item;
    m_mutex = mutex;
    for (IDbItem*& other : m_others) {
        other = nullptr;
    }
}

bool DataBaseVariable::addOtherInstance(IDbItem* item)
{
    for (std::int32_t i = 0; i < kOtherSlots - 1; ++i) {
        if (m_others[i] == nullptr) {
            m_others[i] = item;
            return true;
        }
    }
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return false;
}

IDbItem* DataBaseVariable::getOtherInstance(std::int32_t i) const
{
    return i >= 0 && i < kOtherSlots ? m_others[i] : nullptr;
}
