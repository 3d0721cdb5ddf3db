// ZelDataBaseImage: a copy of the database's non-volatile parameter values,
// one entry per element of every table row with a kind, memType 0 and
// storage place 0, on every configured boom unit, keyed (id, unit, index)
// and kept in key order. The entries are made when the image is filled and
// stay; the databases copy the item values into them (saveImage) and back
// (loadImage), and the image is written to and read from text, one line per
// entry:
//
//     ZelDataBaseImage image(DataBaseTable::instance(), configuredUnits);
//     database->saveImage(image);
//     image.exportTo(file);     // "DBI_ALLOC_BY_OP_NO 1 0 = -2"
#ifndef ZELGENERAL_DATABASE_ZELDATABASEIMAGE_H
#define ZELGENERAL_DATABASE_ZELDATABASEIMAGE_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseValue.h"
#include "ZelGeneral/database/IDataBaseTable.h"
#include "ZelGeneral/database/ZelDataBase.h"

class ZelText;

class ZelDataBaseImage {
public:
    // Empty. A null table throws AssertNotNullFailure naming "m_pDbTable";
    // the table is not owned.
    explicit ZelDataBaseImage(IDataBaseTable* table);
    // Filled for the units: prints "DataBaseImage: table size = %ld" with
    // the table's NV element count times the number of units, and enters
    // every element of the rows described above with its kind and value
    // zero.
    ZelDataBaseImage(IDataBaseTable* table, const ZelList<HwUnitNo>& configuredUnits);

    // False when the image has no entry for the key.
    bool getValue(const DataBaseIdent& key, DataBaseValue& out) const;
    // Replaces the entry's kind and value; false (and nothing added) when
    // the image has no entry for the key.
    bool setValue(const DataBaseIdent& key, const DataBaseValue& value);

    long getCount() const { return m_values.getCount(); }

    // Writes every entry in key order as the line "%s %ld %ld = %s": the
    // row's name, the unit, the index and the value text of its kind (long
    // "%ld", float and double "%E", bool 1 or 0, word "%u", dword "%lu", a
    // text element "%08X" of its 4 bytes as a little-endian word). An entry
    // whose id has no row or whose kind is unknown is a failed check and
    // left out. Prints "ZelDataBaseImage: export number of params = %ld";
    // true. (ZelDataBaseImageText.cpp)
    bool exportTo(ZelText& out);
    // Reads lines until the text ends and sets the value of every entry a
    // line names. Tokens are separated by blanks, tabs and '='; lines that
    // begin with ';' and empty lines are skipped; unit and index (and
    // integer values) take the automatic base (0x hexadecimal, leading 0
    // octal). A line without unit, index or value prints "Wrong format in
    // line:%ld" and makes the answer false; the other lines still count. An
    // unknown name is skipped silently; a key the image lacks changes
    // nothing; a value not readable as the row's kind is a failed check.
    // Prints the numbers of lines and of known parameters.
    bool importFrom(ZelText& in);

private:
    // The order of DataBaseIdent: id, unit, index.
    struct Key {
        std::int32_t id = 0;
        std::int32_t unit = 0;
        std::int32_t index = 0;
        bool operator<(const Key& other) const;
    };
    static Key keyOf(const DataBaseIdent& key) { return Key{key.id, key.unit, key.index}; }

    IDataBaseTable* m_pDbTable;
    ZelMap<Key, DataBaseValue> m_values;
};

#endif
