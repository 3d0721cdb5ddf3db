#include "ZelGeneral/database/StandAloneDataBase.h"

#include <cstring>
#include <vector>

#include "Hw/os_shell_time.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseValue.h"
#include "ZelGeneral/database/DbCanLink.h"
#include "ZelGeneral/database/ValueKind.h"
#include "ZelGeneral/database/ZelDataBaseImage.h"

namespace {

using zel::database::Extent;
using zel::database::ValueKind;

constexpr std::uint32_t kLoadPause = 5;

void reportId(int line, std::int32_t id) { DebugInfo::reportAssertValue(__FILE__, line, id); }

void reportIdAnd(int line, std::int32_t id, std::int32_t other)
{
    DebugInfo::reportAssertFormatted(__FILE__, line, "%ld, %ld", static_cast<long>(id), static_cast<long>(other));
}

const zel::IModuleInfo& dataBaseOwnModule() { return *ModuleInfoProvider::instance()->getModuleInfo(); }

std::shared_ptr<zel::can::ICanService> makeStandAloneCanService()
{
    const DbCanLink& link = dbCanLink();
    if (link.makeService == nullptr) {
        reportNoDbCanLink(__FILE__, __LINE__);
        return nullptr;
    }
    return link.makeService("StandAlongDataBase");
}

// Runs the access on the entry's item under the mutex when the lookup gave
// 0; false otherwise. The entry is taken by reference: the lookup, another
// argument of the same call, fills it in.
template <class Access>
bool withItem(int lookUp, DbTableItemSA* const& entry, ZelMutexBase& mutex, Access access)
{
    if (lookUp != DB_READ_DONE) {
        return false;
    }
    MutexLock lock(mutex);
    return access(*entry->item);
}

} // namespace

StandAloneDataBase::StandAloneDataBase(IDataBaseTable* table, zel::memory::IMemory* nvMemory)
    : m_canLogging(false),
      m_mutex("StandAloneDataBase.m_mutex"),
      m_fileMutex("StandAloneDataBase.m_fileMutex"),
      m_pDbTable(table),
      m_ram(),
      m_pNvRam(nvMemory),
      m_canService(makeStandAloneCanService()),
      m_items(),
      m_instanceCount()
{
    if (m_instanceCount.get() > 1) {
        throw zel::assert::AssertLessEqualFailure<long>(__FILE__, __LINE__, "StandAloneDataBase::m_instanceCounter",
                                                        m_instanceCount.get(), 1);
    }
    zel::assert::assertNotNull(m_pDbTable, "StandAloneDataBase::m_pDbTable", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pNvRam, "StandAloneDataBase::pNvRam", __FILE__, __LINE__);

    const std::int32_t signature = m_pNvRam->allocate(4, 1, nullptr);
    unsigned char stored[4] = {};
    m_pNvRam->readElement(signature, stored, 0);
    const std::int32_t checkSum = m_pDbTable->getCheckSum();
    const bool reset = static_cast<std::int32_t>(zel::bytes::load32(stored)) != checkSum;
    if (reset) {
        m_pNvRam->clear();
    }
    if (createItems(reset) && reset) {
        zel::bytes::store32(stored, static_cast<std::uint32_t>(checkSum));
        m_pNvRam->writeElement(signature, stored, 0);
    }
}

StandAloneDataBase::~StandAloneDataBase() = default;

bool StandAloneDataBase::createItems(bool reset)
{
    m_items.reserve(m_pDbTable->getItemCount());
    const std::int32_t unit = dataBaseOwnModule().getModuleIndex();
    for (const DataBaseTableItem& row : m_pDbTable->getItems()) {
        if (row.id == DataBaseIdent::kNoId) {
            reportId(__LINE__, row.id);
            return false;
        }
        DbTableItemSA& entry = m_items[row.id];
        entry = DbTableItemSA{nullptr, row.numberOfItems, DB_KIND_NONE};
        entry.type = row.type;
        zel::memory::IMemory* memory = row.memType == 0 || row.memType == 2 ? m_pNvRam : &m_ram;
        entry.item = std::make_shared<DbItem>(row, unit, reset, true, true, memory, m_canService.get());
    }
    return true;
}

bool StandAloneDataBase::indexValid(const DbTableItemSA& entry, std::int32_t index)
{
    if (entry.type == DB_KIND_STRING || entry.type == DB_KIND_STRING_UC) {
        return index == 0;
    }
    return index >= 0 && index < entry.numberOfItems;
}

DbTableItemSA* StandAloneDataBase::entryOf(std::int32_t id, int line)
{
    DbTableItemSA* entry = m_items.findValue(id);
    if (entry == nullptr) {
        reportId(line, id);
    }
    return entry;
}

int StandAloneDataBase::lookUp(const DataBaseIdent& key, std::int32_t kind, Extent extent, long count,
                               DbTableItemSA*& entry, int line)
{
    DbTableItemSA* found = entryOf(key.id, line);
    if (found == nullptr) {
        return DB_READ_UNKNOWN_ID;
    }
    if (extent == Extent::vector && count != found->numberOfItems) {
        reportIdAnd(line, key.id, static_cast<std::int32_t>(count));
        return DB_READ_BAD_SIZE;
    }
    if (found->type != kind) {
        if (extent == Extent::text) {
            reportIdAnd(line, key.id, kind);
        } else {
            reportId(line, key.id);
        }
        return DB_READ_WRONG_KIND;
    }
    if (extent == Extent::element && !indexValid(*found, key.index)) {
        reportIdAnd(line, key.id, key.index);
        return DB_READ_BAD_INDEX;
    }
    if (!found->item) {
        reportId(line, key.id);
        return DB_READ_UNKNOWN_ID;
    }
    entry = found;
    return DB_READ_DONE;
}

bool StandAloneDataBase::getVariable(DataBaseVariable& out, std::int32_t id, std::int32_t, std::int32_t kind,
                                     bool& writable)
{
    DbTableItemSA* entry = m_items.findValue(id);
    if (entry == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Db id %d does not exist", id);
        return false;
    }
    if (entry->type != kind) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Db id %d wrong type", id);
        return false;
    }
    if (!entry->item) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Db id %d item error", id);
        return false;
    }
    out.set(entry->numberOfItems, entry->item.get(), &m_mutex);
    writable = true;
    return true;
}

void StandAloneDataBase::disconnectModule(std::int32_t) {}

void StandAloneDataBase::setCanLogging(bool on) { m_canLogging = on; }

void StandAloneDataBase::addModuleListener(ProcessIdent) {}

void StandAloneDataBase::setModuleConnected(HwUnitNo, bool) {}

template <class T>
bool StandAloneDataBase::readElement(T& out, const DataBaseIdent& key, int& error)
{
    constexpr bool text = ValueKind<T>::isText;
    DbTableItemSA* entry = nullptr;
    error = lookUp(key, ValueKind<T>::kind, text ? Extent::text : Extent::element, 0, entry, __LINE__);
    return withItem(error, entry, m_mutex, [&](DbItem& item) {
        std::int32_t position = 0;
        return ValueKind<T>::get(item, out, text ? 0 : key.index, position);
    });
}

template <class T>
void StandAloneDataBase::writeElement(const T& value, const DataBaseIdent& key)
{
    constexpr bool text = ValueKind<T>::isText;
    DbTableItemSA* entry = nullptr;
    withItem(lookUp(key, ValueKind<T>::kind, text ? Extent::text : Extent::element, 0, entry, __LINE__), entry,
             m_mutex, [&](DbItem& item) {
                 ValueKind<T>::set(item, value, text ? 0 : key.index, false, false);
                 return true;
             });
}

template <class T>
bool StandAloneDataBase::readVector(ZelVector<T>& out, const DataBaseIdent& key, int& error)
{
    DbTableItemSA* entry = nullptr;
    error = lookUp(key, ValueKind<T>::kind, Extent::vector, out.getSize(), entry, __LINE__);
    return withItem(error, entry, m_mutex, [&](DbItem& item) { return ValueKind<T>::getVector(item, out); });
}

template <class T>
void StandAloneDataBase::writeVector(const ZelVector<T>& values, const DataBaseIdent& key, bool checkLimits, bool)
{
    DbTableItemSA* entry = nullptr;
    ZelVector<T> copy(values);
    withItem(lookUp(key, ValueKind<T>::kind, Extent::vector, copy.getSize(), entry, __LINE__), entry, m_mutex,
             [&](DbItem& item) {
                 ValueKind<T>::setVector(item, copy, checkLimits, false);
                 return true;
             });
}

DbTableItemSA* StandAloneDataBase::subscriptionEntry(const DataBaseIdent& key, int line)
{
    DbTableItemSA* entry = entryOf(key.id, line);
    if (entry == nullptr) {
        return nullptr;
    }
    if (!indexValid(*entry, key.index) || entry->type == DB_KIND_NONE || !entry->item) {
        reportIdAnd(line, key.id, key.index);
        return nullptr;
    }
    return entry;
}

void StandAloneDataBase::subscribe(const ProcessIdent& process, const DataBaseIdent& key, bool always, bool mail)
{
    DbTableItemSA* entry = subscriptionEntry(key, __LINE__);
    if (entry != nullptr) {
        MutexLock lock(m_mutex);
        entry->item->subscribe(process, key.index, always, mail);
    }
}

void StandAloneDataBase::unsubscribe(const ProcessIdent& process, const DataBaseIdent& key, bool mail)
{
    DbTableItemSA* entry = subscriptionEntry(key, __LINE__);
    if (entry != nullptr) {
        MutexLock lock(m_mutex);
        entry->item->unsubscribe(process, key.index, mail);
    }
}

bool StandAloneDataBase::isWritable(const DataBaseIdent&) { return true; }

bool StandAloneDataBase::isSettable(const DataBaseIdent&) { return true; }

bool StandAloneDataBase::isValid(const DataBaseIdent& key)
{
    const DbTableItemSA* entry = entryOf(key.id, __LINE__);
    return entry != nullptr && indexValid(*entry, key.index);
}

std::int32_t StandAloneDataBase::getNumberOfItems(const DataBaseIdent& key)
{
    const DbTableItemSA* entry = entryOf(key.id, __LINE__);
    return entry != nullptr ? entry->numberOfItems : 0;
}

std::int32_t StandAloneDataBase::getType(const DataBaseIdent& key)
{
    const DbTableItemSA* entry = entryOf(key.id, __LINE__);
    return entry != nullptr ? entry->type : DB_KIND_NONE;
}

std::int32_t StandAloneDataBase::getStoragePlace(const DataBaseIdent&) { return dataBaseOwnModule().getModuleType(); }

DbTableItemSA* StandAloneDataBase::imageEntry(const DataBaseTableItem& row)
{
    DbTableItemSA* entry = m_items.findValue(row.id);
    if (entry == nullptr || entry->type == DB_KIND_NONE || !entry->item || !entry->item->isNonVolatile()) {
        return nullptr;
    }
    return entry;
}

template <class Action>
void StandAloneDataBase::forEachImageEntry(Action action)
{
    MutexLock fileLock(m_fileMutex);
    for (const DataBaseTableItem& row : m_pDbTable->getItems()) {
        DbTableItemSA* entry = imageEntry(row);
        if (entry != nullptr) {
            action(row, *entry);
        }
    }
}

bool StandAloneDataBase::saveImage(ZelDataBaseImage& image)
{
    forEachImageEntry([&](const DataBaseTableItem& row, DbTableItemSA& entry) {
        MutexLock lock(m_mutex);
        for (std::int32_t index = 0; index < entry.numberOfItems; ++index) {
            DataBaseValue value;
            value.type = entry.type;
            entry.item->getRaw(value.value, index);
            image.setValue(DataBaseIdent(row.id, DataBaseIdent::kOwnUnitAtConstruction, index, nullptr, m_pDbTable),
                           value);
        }
    });
    return true;
}

bool StandAloneDataBase::loadImage(ZelDataBaseImage& image)
{
    forEachImageEntry([&](const DataBaseTableItem& row, DbTableItemSA& entry) {
        const std::int32_t count = entry.numberOfItems;
        std::vector<DataBaseValue> values(static_cast<std::size_t>(count > 0 ? count : 0));
        bool lastFound = false;
        for (std::int32_t index = 0; index < count; ++index) {
            lastFound = image.getValue(
                DataBaseIdent(row.id, DataBaseIdent::kOwnUnitAtConstruction, index, nullptr, m_pDbTable),
                values[static_cast<std::size_t>(index)]);
        }
        if (!lastFound) {
            return;
        }
        {
            MutexLock lock(m_mutex);
            if (count == 1) {
                entry.item->setRaw(values[0].value, 0, true);
            } else {
                std::vector<unsigned char> cells(values.size() * DataBaseValue::kValueBytes);
                for (std::size_t i = 0; i < values.size(); ++i) {
                    std::memcpy(&cells[i * DataBaseValue::kValueBytes], values[i].value, DataBaseValue::kValueBytes);
                }
                entry.item->setRawElements(cells.data(), count, true);
            }
        }
        OSH_sleep(kLoadPause);
    });
    return true;
}

bool StandAloneDataBase::isUp() { return true; }

std::uint32_t StandAloneDataBase::getTimeSinceChange(const DataBaseIdent& key)
{
    DbTableItemSA* entry = nullptr;
    std::uint32_t age = 0;
    withItem(lookUp(key, DB_KIND_FLOAT, Extent::element, 0, entry, __LINE__), entry, m_mutex, [&](DbItem& item) {
        age = item.getAge(key.index);
        return true;
    });
    return age;
}

void StandAloneDataBase::setReadRetries(std::int32_t) {}

void StandAloneDataBase::setLoadPause(std::int32_t) {}

void StandAloneDataBase::setBlockLoad(bool) {}

template class zel::database::TypedDataBase<StandAloneDataBase>;
