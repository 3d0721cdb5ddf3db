// DbTableSchema<Record>: the columns of a record type in their list order,
// each a DbColumn with the record member that holds its value (32-bit and
// 64-bit integers as INTEGER, texts as TEXT), the table constraints
// (appended after the columns) and the indexes. A temporary record
// describes its columns into the schema when the schema is made.
//
// The definition text for CREATE TABLE: "(" and the column definitions
// joined by ","; when primary-key columns exist and none is an autoincrement
// key, ", PRIMARY KEY (" and their names joined by "," and ")" follow; then
// "," and each constraint; then ")". A second autoincrement primary key is
// refused with NotSupportedOperationException "Only one AUTOINCREMENT field
// is allowed".
#ifndef ZELGENERAL_DATASTORAGE_DBTABLESCHEMA_H
#define ZELGENERAL_DATASTORAGE_DBTABLESCHEMA_H

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/datastorage/DbColumn.h"
#include "ZelGeneral/datastorage/ISQLStmt.h"
#include "ZelGeneral/datastorage/IndexDefinition.h"

namespace zel::datastorage {

// A column and the member of Record that holds its value.
template <class Record>
class TypedColumn {
public:
    using Member = std::variant<std::int32_t Record::*, std::int64_t Record::*, std::string Record::*>;

    TypedColumn(const DbColumn& column, Member member) : m_column(column), m_member(member) {}

    const DbColumn& getColumn() const { return m_column; }
    DbColumn& getColumn() { return m_column; }

    // Binds the member at the position; the bind result is not examined.
    void bind(ISQLStmt& statement, int position, const Record& record) const
    {
        std::visit([&](auto member) { statement.bind(position, record.*member); }, m_member);
    }
    // Reads the member from the result column.
    void read(ISQLStmt& statement, int column, Record& record) const
    {
        std::visit([&](auto member) { statement.get(column, record.*member); }, m_member);
    }

private:
    DbColumn m_column;
    Member m_member;
};

template <class Record>
class DbTableSchema {
public:
    DbTableSchema()
    {
        Record record;
        record.describeColumns(*this);
    }

    // The typed columns: not nullable, attribute 500, no key flags.
    void addColumn(const std::string& name, std::int32_t Record::*member)
    {
        m_columns.emplace_back(DbColumn(name, "INTEGER", false, 500, false, false), member);
    }
    void addColumn(const std::string& name, std::int64_t Record::*member)
    {
        m_columns.emplace_back(DbColumn(name, "INTEGER", false, 500, false, false), member);
    }
    void addColumn(const std::string& name, std::string Record::*member)
    {
        m_columns.emplace_back(DbColumn(name, "TEXT", false, 500, false, false), member);
    }
    // A column of any attributes.
    void addColumn(const DbColumn& column, typename TypedColumn<Record>::Member member)
    {
        m_columns.emplace_back(column, member);
    }
    void addConstraint(const std::string& text) { m_constraints.push_back(text); }
    void addIndex(const IndexDefinition& index) { m_indexes.push_back(index); }

    const std::vector<TypedColumn<Record>>& getColumns() const { return m_columns; }
    const std::vector<IndexDefinition>& getIndexes() const { return m_indexes; }

    std::string getDefinition() const
    {
        std::string text = "(";
        std::vector<std::string> keys;
        int autoIncrementKeys = 0;
        for (const TypedColumn<Record>& typed : m_columns) {
            const DbColumn& column = typed.getColumn();
            text += column.getDefinition() + ",";
            if (column.m_primaryKey && column.m_autoIncrement && ++autoIncrementKeys > 1) {
                throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__,
                                                                     "Only one AUTOINCREMENT field is allowed");
            }
            if (column.m_primaryKey) {
                keys.push_back(column.m_name);
            }
        }
        if (autoIncrementKeys == 0 && !keys.empty()) {
            text += " PRIMARY KEY (" + join(keys) + ")";
        } else if (!m_columns.empty()) {
            text.pop_back();
        }
        for (const std::string& constraint : m_constraints) {
            text += "," + constraint;
        }
        return text + ")";
    }

    static std::string join(const std::vector<std::string>& parts)
    {
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            text += (i > 0 ? "," : "") + parts[i];
        }
        return text;
    }

private:
    std::vector<TypedColumn<Record>> m_columns;
    std::vector<std::string> m_constraints;
    std::vector<IndexDefinition> m_indexes;
};

} // namespace zel::datastorage

#endif
