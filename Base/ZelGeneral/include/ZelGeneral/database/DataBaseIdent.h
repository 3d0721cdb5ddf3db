// DataBaseIdent: the key of a database item element: item id, index,
// qualifier, whole-item flag, module and table.
#ifndef ZELGENERAL_DATABASE_DATABASEIDENT_H
#define ZELGENERAL_DATABASE_DATABASEIDENT_H

#include <cstdint>

class DataBaseIdent {
public:
    DataBaseIdent() = default;
    DataBaseIdent(std::int32_t itemId, std::int32_t index, std::int32_t qualifier = 0)
        : m_itemId(itemId), m_index(index), m_qualifier(qualifier)
    {
    }

    std::int32_t getItemId() const { return m_itemId; }
    std::int32_t getIndex() const { return m_index; }
    std::int32_t getQualifier() const { return m_qualifier; }
    bool isWholeItem() const { return m_wholeItem; }
    std::int32_t getModule() const { return m_module; }
    std::int32_t getTable() const { return m_table; }
    void setItemId(std::int32_t itemId) { m_itemId = itemId; }
    void setIndex(std::int32_t index) { m_index = index; }
    void setQualifier(std::int32_t qualifier) { m_qualifier = qualifier; }
    void setWholeItem(bool wholeItem) { m_wholeItem = wholeItem; }
    void setModule(std::int32_t module) { m_module = module; }
    void setTable(std::int32_t table) { m_table = table; }

    bool operator==(const DataBaseIdent& other) const
    {
        return m_itemId == other.m_itemId && m_index == other.m_index && m_qualifier == other.m_qualifier &&
               m_wholeItem == other.m_wholeItem && m_module == other.m_module && m_table == other.m_table;
    }

private:
    std::int32_t m_itemId = -1;
    std::int32_t m_index = -3;
    std::int32_t m_qualifier = 0;
    bool m_wholeItem = false;
    std::int32_t m_module = -1;
    std::int32_t m_table = 0;
};

#endif
