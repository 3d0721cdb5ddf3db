// DbColumn: one column of a table schema (DbTableSchema), copied by value.
//
// Its definition text in CREATE TABLE is the name, a blank and the SQL type;
// then " PRIMARY KEY AUTOINCREMENT" when it is a primary-key column with
// autoincrement; then " NULL" or " NOT NULL"; then " UNIQUE" when unique:
//
//     DbColumn("EntryId", "INTEGER", false, 500, false, false).getDefinition()
//         == "EntryId INTEGER NOT NULL"
//
// Read-only columns are created and loaded but left out of INSERT, UPDATE
// and their parameters. The attribute is carried with the column; no
// statement reads it (the log tables give 500).
#ifndef ZELGENERAL_DATASTORAGE_DBCOLUMN_H
#define ZELGENERAL_DATASTORAGE_DBCOLUMN_H

#include <cstdint>
#include <string>

namespace zel::datastorage {

class DbColumn {
public:
    // Both texts empty, attribute 0, every flag false.
    DbColumn();
    // Autoincrement and unique start false.
    DbColumn(const std::string& name, const std::string& sqlType, bool nullable, long attribute, bool primaryKey,
             bool readOnly);

    std::string getDefinition() const;

    bool operator==(const DbColumn& other) const;
    bool operator!=(const DbColumn& other) const { return !(*this == other); }

    std::string m_name;
    std::string m_sqlType;
    std::int32_t m_attribute;
    bool m_nullable;
    bool m_primaryKey;
    bool m_readOnly;
    bool m_autoIncrement;
    bool m_unique;
};

} // namespace zel::datastorage

#endif
