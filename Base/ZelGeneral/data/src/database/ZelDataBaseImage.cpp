#include "ZelGeneral/database/ZelDataBaseImage.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/PrintHooks.h"

bool ZelDataBaseImage::Key::operator<(const Key& other) const
{
    if (id != other.id) {
        return id < other.id;
    }
    if (unit != other.unit) {
        return unit < other.unit;
    }
    return index < other.index;
}

ZelDataBaseImage::ZelDataBaseImage(IDataBaseTable* table) : m_pDbTable(table), m_values()
{
    zel::assert::assertNotNull(m_pDbTable, "m_pDbTable", __FILE__, __LINE__);
}

ZelDataBaseImage::ZelDataBaseImage(IDataBaseTable* table, const ZelList<HwUnitNo>& configuredUnits)
    : ZelDataBaseImage(table)
{
    const long size = static_cast<long>(m_pDbTable->getNvElementCount()) * configuredUnits.count();
    printHook("DataBaseImage: table size = %ld", size);
    m_values.reserve(size + 100);
    for (const HwUnitNo unit : configuredUnits) {
        for (const DataBaseTableItem& row : m_pDbTable->getItems()) {
            if (row.type == -1 || row.memType != 0 || row.storagePlace != 0) {
                continue;
            }
            DataBaseValue zero;
            zero.type = row.type;
            for (std::int32_t index = 0; index < row.numberOfItems; ++index) {
                m_values.insert(Key{row.id, unit, index}, zero);
            }
        }
    }
}

bool ZelDataBaseImage::getValue(const DataBaseIdent& key, DataBaseValue& out) const
{
    return m_values.find(keyOf(key), out);
}

bool ZelDataBaseImage::setValue(const DataBaseIdent& key, const DataBaseValue& value)
{
    DataBaseValue* entry = m_values.findValue(keyOf(key));
    if (entry == nullptr) {
        return false;
    }
    *entry = value;
    return true;
}
