/*
 * Holds an index's name, uniqueness and columns and builds its CREATE INDEX statement for a given
 * table.
 */
#include "ZelGeneral/datastorage/IndexDefinition.h"

namespace zel::datastorage {

IndexDefinition::IndexDefinition(const std::string& name, bool unique, const std::vector<std::string>& columns)
    : m_name(name), m_unique(unique), m_columns(columns)
{
}

std::string IndexDefinition::getStatement(const std::string& table, bool ifNotExists) const
{
    std::string text = "CREATE ";
    if (m_unique) {
        text += "UNIQUE ";
    }
    text += "INDEX ";
    if (ifNotExists) {
        text += "IF NOT EXISTS ";
    }
    // A unique index i on table t over a and b gives "CREATE UNIQUE INDEX i ON t (a,b)".
    text += m_name + " ON " + table + " (";
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += m_columns[i];
    }
    return text + ")";
}

} // namespace zel::datastorage
