// IndexDefinition: an index of a table schema, by name, unique flag and
// column names. Its statement for table T, with ifNotExists:
//     "CREATE UNIQUE INDEX IF NOT EXISTS Name ON T (A,B)"
#ifndef ZELGENERAL_DATASTORAGE_INDEXDEFINITION_H
#define ZELGENERAL_DATASTORAGE_INDEXDEFINITION_H

#include <string>
#include <vector>

namespace zel::datastorage {

class IndexDefinition {
public:
    IndexDefinition(const std::string& name, bool unique, const std::vector<std::string>& columns);

    std::string getStatement(const std::string& table, bool ifNotExists) const;

private:
    std::string m_name;
    bool m_unique;
    std::vector<std::string> m_columns;
};

} // namespace zel::datastorage

#endif
