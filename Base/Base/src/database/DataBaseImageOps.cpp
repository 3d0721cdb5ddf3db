// The global database: saving and loading the NV items through a database
// image, and the re-broadcast of the mirrored items at start-up.
#include "Base/database/DataBase.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Base/database/ISystemConfiguration.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/database/DataBaseValue.h"
#include "ZelGeneral/database/ValueKind.h"
#include "ZelGeneral/database/ZelDataBaseImage.h"

namespace {

// The image key of an element; the key's unit is taken as it is.
DataBaseIdent imageKey(std::int32_t id, HwUnitNo unit, std::int32_t index)
{
    DataBaseIdent key(id, DataBaseIdent::kOwnUnit, index);
    key.unit = unit;
    return key;
}

} // namespace

DbItemImpl* DataBase::lockedInstance(DbTableItem& record, HwUnitNo unit)
{
    MutexLock lock(m_mutex);
    return getInstance(record, unit);
}

template <class Write>
void DataBase::loadStep(Write write)
{
    {
        MutexLock lock(m_mutex);
        write();
    }
    loadPause();
}

void DataBase::loadPause()
{
    const std::int32_t pause = m_loadPause.load();
    if (pause > 0) {
        m_services.osShell().OSH_sleep(static_cast<std::uint32_t>(pause));
    }
}

bool DataBase::saveImage(ZelDataBaseImage& image)
{
    MutexLock fileLock(m_fileMutex);
    for (const HwUnitNo unit : m_units) {
        for (const DataBaseTableItem& row : m_pTable->getItems()) {
            DbTableItem* const* found = m_items.findValue(row.id);
            if (found == nullptr || (*found)->type == DB_KIND_NONE || (*found)->single) {
                continue;
            }
            DbTableItem& record = **found;
            DbItemImpl* instance = lockedInstance(record, unit);
            if (instance == nullptr || !instance->isNonVolatile()) {
                continue;
            }
            for (std::int32_t index = 0; index < record.numberOfItems; ++index) {
                DataBaseValue value;
                value.type = record.type;
                bool read = false;
                const std::int32_t attempts = std::max(m_readRetries.load(), 0) + 1;
                for (std::int32_t attempt = 0; attempt < attempts && !read; ++attempt) {
                    {
                        MutexLock lock(m_mutex);
                        read = instance->getRaw(value.value, index);
                    }
                    m_services.osShell().OSH_sleep(1);
                }
                if (!read) {
                    disconnectModule(instance->getOwnerModuleNumber());
                    printHook("Lost id = %ld", static_cast<long>(row.id));
                    continue;
                }
                image.setValue(imageKey(row.id, unit, index), value);
            }
        }
    }
    return true;
}

bool DataBase::loadImage(ZelDataBaseImage& image)
{
    {
        MutexLock fileLock(m_fileMutex);
        for (const DataBaseTableItem& row : m_pTable->getItems()) {
            DbTableItem* const* found = m_items.findValue(row.id);
            if (found == nullptr || (*found)->type == DB_KIND_NONE || (*found)->single || (*found)->memType != 0) {
                continue;
            }
            if (m_blockLoad.load()) {
                loadBlockWise(**found, row, image);
            } else {
                loadElementWise(**found, row, image);
            }
        }
    }
    ZelList<HwUnitNo> active;
    m_services.systemConfiguration().getActiveBoomUnits(active);
    for (const HwUnitNo unit : active) {
        setBool(true, imageKey(kParamLoadedItem, unit, 0));
    }
    return true;
}

template <class Load>
void DataBase::forEachLoadTarget(DbTableItem& record, Load load)
{
    if (record.mirrored) {
        DbItemImpl* instance = lockedInstance(record, 0);
        if (instance != nullptr) {
            load(*instance, HwUnitNo(0));
        }
        return;
    }
    for (const HwUnitNo unit : m_units) {
        DbItemImpl* instance = lockedInstance(record, unit);
        if (instance != nullptr) {
            load(*instance, unit);
        }
    }
}

template <class Write>
void DataBase::loadForUnits(const DbTableItem& record, Write write)
{
    if (!record.mirrored) {
        loadStep([&] { write(true); });
        return;
    }
    for (const HwUnitNo unit : m_units) {
        loadStep([&] { write(unit == 0); });
    }
}

void DataBase::loadElementWise(DbTableItem& record, const DataBaseTableItem& row, ZelDataBaseImage& image)
{
    forEachLoadTarget(record, [&](DbItemImpl& instance, HwUnitNo from) {
        for (std::int32_t index = record.numberOfItems - 1; index >= 0; --index) {
            DataBaseValue value;
            if (!image.getValue(imageKey(row.id, from, index), value)) {
                continue;
            }
            loadForUnits(record, [&](bool propagate) { instance.setRaw(value.value, index, propagate); });
        }
    });
}

void DataBase::loadBlockWise(DbTableItem& record, const DataBaseTableItem& row, ZelDataBaseImage& image)
{
    const std::int32_t count = record.numberOfItems;
    std::vector<unsigned char> cells;
    forEachLoadTarget(record, [&](DbItemImpl& instance, HwUnitNo from) {
        // A single element is one write, also of a mirrored item.
        if (count == 1) {
            DataBaseValue value;
            if (image.getValue(imageKey(row.id, from, 0), value)) {
                loadStep([&] { instance.setRaw(value.value, 0, true); });
            }
            return;
        }
        cells.assign(static_cast<std::size_t>(count > 0 ? count : 0) * DataBaseValue::kValueBytes, 0);
        for (std::int32_t index = 0; index < count; ++index) {
            DataBaseValue value;
            if (!image.getValue(imageKey(row.id, from, index), value)) {
                return;
            }
            std::memcpy(&cells[static_cast<std::size_t>(index) * DataBaseValue::kValueBytes], value.value,
                        DataBaseValue::kValueBytes);
        }
        loadForUnits(record, [&](bool propagate) { instance.setRawElements(cells.data(), count, propagate); });
    });
}

void DataBase::rebroadcastMirrored()
{
    if (m_units.count() <= 1) {
        return;
    }
    for (long i = 0; i < m_items.getCount(); ++i) {
        const std::int32_t id = m_items.getKeyAt(i);
        DbTableItem& record = *m_items.getValueAt(i);
        if (!record.mirrored || (record.memType != 0 && record.memType != 2)) {
            continue;
        }
        const bool text = record.type == DB_KIND_STRING || record.type == DB_KIND_STRING_UC;
        const std::int32_t elements = text ? 1 : record.numberOfItems;
        for (std::int32_t index = 0; index < elements; ++index) {
            const DataBaseIdent key(id, m_ownIndex, index);
            int error = 0;
            const bool known = zel::database::withValueType(record.type, [&](auto type) {
                using T = decltype(type);
                T value{};
                if (zel::database::ValueKind<T>::read(*this, value, key, error)) {
                    zel::database::ValueKind<T>::write(*this, value, key);
                }
            });
            if (!known) {
                DebugInfo::reportAssertValue(__FILE__, __LINE__, id);
                return;
            }
            m_services.osShell().OSH_sleep(1);
        }
    }
}
