// Select policies: how a table's SELECT with a condition is written.
// SelectNoLimitPolicy gives "SELECT RowId AS RowId,A,B FROM T <condition>"
// (the rows in the database's natural order; with an empty condition the
// text ends in the blank).
#ifndef ZELGENERAL_DATASTORAGE_SELECTPOLICY_H
#define ZELGENERAL_DATASTORAGE_SELECTPOLICY_H

#include <string>
#include <vector>

#include "ZelGeneral/datastorage/DbTableSchema.h"

namespace zel::datastorage {

class ISelectPolicy {
public:
    virtual ~ISelectPolicy();
    virtual std::string buildSelect(const std::string& table, const std::string& condition) const = 0;
};

template <class Record>
class SelectNoLimitPolicy : public ISelectPolicy {
public:
    explicit SelectNoLimitPolicy(const DbTableSchema<Record>& schema)
    {
        std::vector<std::string> names;
        for (const TypedColumn<Record>& typed : schema.getColumns()) {
            names.push_back(typed.getColumn().m_name);
        }
        m_selectList = "SELECT RowId AS RowId," + DbTableSchema<Record>::join(names);
    }

    std::string buildSelect(const std::string& table, const std::string& condition) const override
    {
        return m_selectList + " FROM " + table + " " + condition;
    }

private:
    std::string m_selectList;
};

} // namespace zel::datastorage

#endif
