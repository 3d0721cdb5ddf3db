// The global database: the typed reads and writes of elements, texts and
// vectors.
#include "Base/database/DataBase.h"

#include <algorithm>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/ValueKind.h"

namespace {

using zel::database::ValueKind;

void reportIdAnd(int line, std::int32_t id, std::int32_t value)
{
    DebugInfo::reportAssertFormatted(__FILE__, line, "%ld, %ld", static_cast<long>(id), static_cast<long>(value));
}

} // namespace

int DataBase::checkAccess(const DataBaseIdent& key, std::int32_t kind, Extent extent, long size, bool write,
                          DbTableItem*& record)
{
    record = recordOf(key.id, __LINE__);
    if (record == nullptr) {
        return DB_READ_UNKNOWN_ID;
    }
    if (extent == Extent::element && !indexValid(*record, key.index)) {
        reportIdAnd(__LINE__, key.id, key.index);
        return DB_READ_BAD_INDEX;
    }
    if (extent == Extent::vector && size != record->numberOfItems) {
        reportIdAnd(__LINE__, key.id, static_cast<std::int32_t>(size));
        return DB_READ_BAD_SIZE;
    }
    if (record->type != kind) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        return DB_READ_WRONG_KIND;
    }
    if (!(write ? mayWrite(*record) : mayRead(*record))) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        return DB_READ_NO_ACCESS;
    }
    return DB_READ_DONE;
}

int DataBase::instanceToRead(const DataBaseIdent& key, std::int32_t kind, Extent extent, long size,
                             DbItemImpl*& instance)
{
    DbTableItem* record = nullptr;
    const int error = checkAccess(key, kind, extent, size, false, record);
    if (error != DB_READ_DONE) {
        return error;
    }
    instance = getInstance(*record, unitOf(key));
    return instance != nullptr ? DB_READ_DONE : DB_READ_NO_INSTANCE;
}

template <class Read>
int DataBase::readWithRetries(DbItemImpl& instance, Read read)
{
    // A negative budget still makes the one attempt that every read needs.
    const std::int32_t attempts = std::max(m_readRetries.load(), 0) + 1;
    for (std::int32_t attempt = 0; attempt < attempts; ++attempt) {
        bool done = false;
        {
            MutexLock lock(m_mutex);
            done = read(instance);
        }
        if (done) {
            return DB_READ_DONE;
        }
        m_services.osShell().OSH_sleep(1);
    }
    disconnectModule(instance.getOwnerModuleNumber());
    return DB_READ_TIMEOUT;
}

template <class T>
bool DataBase::readElement(T& out, const DataBaseIdent& key, int& error)
{
    constexpr bool text = ValueKind<T>::isText;
    DbItemImpl* instance = nullptr;
    error = instanceToRead(key, ValueKind<T>::kind, text ? Extent::text : Extent::element, 0, instance);
    if (text && error == DB_READ_NO_INSTANCE) {
        error = DB_READ_UNKNOWN_ID;
    }
    if (error == DB_READ_DONE) {
        std::int32_t position = 0;
        error = readWithRetries(*instance, [&](DbItemImpl& item) {
            return ValueKind<T>::get(item, out, text ? 0 : key.index, position);
        });
    }
    // Left unreported: an unknown id of a text (its check reported it), a
    // missing instance and a time-out of an element.
    const bool reported =
        text ? error != DB_READ_UNKNOWN_ID : error != DB_READ_TIMEOUT && error != DB_READ_NO_INSTANCE;
    if (error != DB_READ_DONE && reported) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
    }
    return error == DB_READ_DONE;
}

template <class T>
void DataBase::writeElement(const T& value, const DataBaseIdent& key)
{
    constexpr bool text = ValueKind<T>::isText;
    DbTableItem* record = nullptr;
    if (checkAccess(key, ValueKind<T>::kind, text ? Extent::text : Extent::element, 0, true, record) !=
        DB_READ_DONE) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        return;
    }
    // To every unit's instance of a mirrored record (propagating from the
    // key's unit, broadcast), else to the key's unit's instance.
    const HwUnitNo unit = unitOf(key);
    MutexLock lock(m_mutex);
    forTargets(*record, unit, [&](DbItemImpl& item, bool propagate, bool broadcast) {
        ValueKind<T>::set(item, value, text ? 0 : key.index, propagate, broadcast);
    });
}

template <class T>
bool DataBase::readVector(ZelVector<T>& out, const DataBaseIdent& key, int& error)
{
    DbItemImpl* instance = nullptr;
    error = instanceToRead(key, ValueKind<T>::kind, Extent::vector, out.getSize(), instance);
    if (error == DB_READ_NO_INSTANCE) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
    }
    if (error != DB_READ_DONE) {
        error = DB_READ_BAD_SIZE;
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        return false;
    }
    error = readWithRetries(*instance, [&](DbItemImpl& item) { return ValueKind<T>::getVector(item, out); });
    return error == DB_READ_DONE;
}

template <class T>
void DataBase::writeVector(const ZelVector<T>& values, const DataBaseIdent& key, bool checkLimits, bool propagate)
{
    DbTableItem* record = nullptr;
    DbItemImpl* instance = nullptr;
    if (checkAccess(key, ValueKind<T>::kind, Extent::vector, values.getSize(), true, record) == DB_READ_DONE) {
        if (record->mirrored) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        } else {
            instance = getInstance(*record, unitOf(key));
        }
    }
    if (instance == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, key.id);
        return;
    }
    ZelVector<T> copy(values);
    MutexLock lock(m_mutex);
    ValueKind<T>::setVector(*instance, copy, checkLimits, propagate);
}

template class zel::database::TypedDataBase<DataBase>;
