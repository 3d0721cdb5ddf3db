#include "Base/io/IoItemHandle.h"

#include "ZelBasic/ZelMutexBase.h"
#include "ZelGeneral/database/DataBaseVariable.h"
#include "ZelGeneral/database/IDbItem.h"
#include "ZelGeneral/database/ZelDataBase.h"

namespace {
class IoItemHandleLock {
public:
    explicit IoItemHandleLock(ZelMutexBase* mutex) : m_mutex(mutex)
    {
        if (m_mutex != nullptr) {
            m_mutex->lock();
        }
    }
    ~IoItemHandleLock()
    {
        if (m_mutex != nullptr) {
            m_mutex->unlock();
        }
    }
    IoItemHandleLock(const IoItemHandleLock&) = delete;
    IoItemHandleLock& operator=(const IoItemHandleLock&) = delete;

private:
    ZelMutexBase* m_mutex;
};
} // namespace

bool IoItemHandle::bind(ZelDataBase& database, const DataBaseIdent& ident, std::int32_t kind)
{
    reset();
    DataBaseVariable variable;
    bool writable = false;
    if (!database.getVariable(variable, ident.id, ident.unit, kind, writable) || variable.getItem() == nullptr ||
        ident.index < 0 || ident.index >= variable.getNumberOfItems()) {
        return false;
    }
    m_item = variable.getItem();
    m_mutex = variable.getMutex();
    m_kind = kind;
    m_ident = ident;
    return true;
}

void IoItemHandle::reset()
{
    m_item = nullptr;
    m_mutex = nullptr;
    m_kind = DB_KIND_NONE;
    m_ident = DataBaseIdent(DataBaseIdent::kNoId, DataBaseIdent::kOwnUnit, 0);
}

double IoItemHandle::read() const
{
    if (m_item == nullptr) {
        return 0.0;
    }
    IoItemHandleLock lock(m_mutex);
    switch (m_kind) {
    case DB_KIND_BOOL: {
        bool value = false;
        m_item->getBool(value, m_ident.index);
        return value ? 1.0 : 0.0;
    }
    case DB_KIND_LONG: {
        std::int32_t value = 0;
        m_item->getLong(value, m_ident.index);
        return value;
    }
    case DB_KIND_FLOAT: {
        float value = 0.0F;
        m_item->getFloat(value, m_ident.index);
        return value;
    }
    default: {
        double value = 0.0;
        m_item->getDouble(value, m_ident.index);
        return value;
    }
    }
}

bool IoItemHandle::isWritten() const
{
    if (m_item == nullptr) {
        return false;
    }
    IoItemHandleLock lock(m_mutex);
    return m_item->isWritten(m_ident.index);
}

std::uint32_t IoItemHandle::getAge() const
{
    if (m_item == nullptr) {
        return 0;
    }
    IoItemHandleLock lock(m_mutex);
    return m_item->getAge(m_ident.index);
}
