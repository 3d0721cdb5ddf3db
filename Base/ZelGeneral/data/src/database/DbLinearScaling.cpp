#include "ZelGeneral/database/DbLinearScaling.h"

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "database/DbValueConversion.h"

DbLinearScaling::DbLinearScaling(IDataBaseTable* table, ZelDataBase* database)
    : m_ident(DataBaseIdent::own(DataBaseIdent::kNoId)),
      m_factor(1.0),
      m_offset(0.0),
      m_inputOffset(0.0),
      m_type(DB_KIND_NONE),
      m_pTable(table),
      m_pDataBase(database)
{
}

DbLinearScaling::~DbLinearScaling() = default;

IDataBaseTable& DbLinearScaling::table() { return m_pTable != nullptr ? *m_pTable : *DataBaseTable::instance(); }

void DbLinearScaling::setIdent(const DataBaseIdent& key)
{
    m_ident = key;
    std::int32_t type = DB_KIND_NONE;
    m_type = table().getItemType(key.id, type) ? type : DB_KIND_NONE;
}

void DbLinearScaling::setRange(double inputLow, double inputHigh, double inputOffset)
{
    if (m_ident.id == DataBaseIdent::kNoId) {
        m_factor = 1.0;
        m_offset = 0.0;
        m_inputOffset = 0.0;
        return;
    }
    double minValue = 0.0;
    double maxValue = 0.0;
    table().getMinValue(m_ident.id, minValue);
    table().getMaxValue(m_ident.id, maxValue);
    m_factor = (maxValue - minValue) / (inputHigh - inputLow);
    m_offset = minValue;
    m_inputOffset = inputOffset;
}

void DbLinearScaling::write(double input)
{
    using zel::database::truncToInt32;
    using zel::database::truncToInt64;
    const double value = (input + m_inputOffset) * m_factor + m_offset;
    // Kinds that are never written take no handle, which could create the
    // built-in database.
    if (m_type != DB_KIND_LONG && m_type != DB_KIND_FLOAT && m_type != DB_KIND_WORD && m_type != DB_KIND_DWORD &&
        m_type != DB_KIND_DOUBLE) {
        return;
    }
    DataBaseAccess database(m_pDataBase);
    switch (m_type) {
    case DB_KIND_LONG:
        database.setLong(m_ident, truncToInt32(value));
        break;
    case DB_KIND_FLOAT:
        database.setFloat(m_ident, value);
        break;
    case DB_KIND_WORD:
        database.setWord(m_ident, static_cast<std::uint16_t>(static_cast<std::uint32_t>(truncToInt32(value))));
        break;
    case DB_KIND_DWORD:
        database.setDWord(m_ident, static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncToInt64(value))));
        break;
    default:
        database.setDouble(m_ident, value);
        break;
    }
}
