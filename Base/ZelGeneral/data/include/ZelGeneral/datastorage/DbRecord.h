// The records of the SQL table layer. A record class derives from
// AbstractDbRecord, is copyable and lists its columns once in a member
//
//     template <class Schema> void describeColumns(Schema& schema)
//     {
//         schema.addColumn("EntryId", &MyRecord::m_entryId);   // INTEGER
//         schema.addColumn("Text", &MyRecord::m_text);         // TEXT
//     }
//
// (DbTableSchema.h). The row id is SQLite's RowId of the row; -1 until the
// record is inserted or loaded.
#ifndef ZELGENERAL_DATASTORAGE_DBRECORD_H
#define ZELGENERAL_DATASTORAGE_DBRECORD_H

#include <cstdint>

namespace zel::datastorage {

class IDbRecord {
public:
    virtual ~IDbRecord();
    virtual void setRowId(std::int64_t rowId) = 0;
    virtual std::int64_t getRowId() const = 0;
};

class AbstractDbRecord : public IDbRecord {
public:
    AbstractDbRecord() : m_rowId(-1) {}

    void setRowId(std::int64_t rowId) override { m_rowId = rowId; }
    std::int64_t getRowId() const override { return m_rowId; }

private:
    std::int64_t m_rowId;
};

} // namespace zel::datastorage

#endif
