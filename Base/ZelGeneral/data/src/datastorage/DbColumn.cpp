/*
 * Describes one table column, turns it into the SQL text of a column definition and compares
 * columns field by field.
 */
#include "ZelGeneral/datastorage/DbColumn.h"

namespace zel::datastorage {

DbColumn::DbColumn()
    : m_attribute(0), m_nullable(false), m_primaryKey(false), m_readOnly(false), m_autoIncrement(false),
      m_unique(false)
{
}

// Auto-increment and unique have no parameter and start as false.
DbColumn::DbColumn(const std::string& name, const std::string& sqlType, bool nullable, long attribute,
                   bool primaryKey, bool readOnly)
    : m_name(name), m_sqlType(sqlType), m_attribute(static_cast<std::int32_t>(attribute)), m_nullable(nullable),
      m_primaryKey(primaryKey), m_readOnly(readOnly), m_autoIncrement(false), m_unique(false)
{
}

std::string DbColumn::getDefinition() const
{
    std::string text = m_name + " " + m_sqlType;
    // A primary key without auto-increment is not mentioned in this text. Column id of type
    // INTEGER with both flags gives "id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL".
    if (m_primaryKey && m_autoIncrement) {
        text += " PRIMARY KEY AUTOINCREMENT";
    }
    text += m_nullable ? " NULL" : " NOT NULL";
    if (m_unique) {
        text += " UNIQUE";
    }
    return text;
}

bool DbColumn::operator==(const DbColumn& other) const
{
    // Fields that don't appear in the SQL text, such as m_readOnly, count too.
    return m_name == other.m_name && m_sqlType == other.m_sqlType && m_attribute == other.m_attribute &&
           m_nullable == other.m_nullable && m_primaryKey == other.m_primaryKey && m_readOnly == other.m_readOnly &&
           m_autoIncrement == other.m_autoIncrement && m_unique == other.m_unique;
}

} // namespace zel::datastorage
