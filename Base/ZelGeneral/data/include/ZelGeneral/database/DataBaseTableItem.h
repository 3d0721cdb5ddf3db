// DataBaseTableItem: the definition row of one database item. The item
// catalogs are sequences of constructor calls whose rows are copied into the
// DataBaseTable:
//
//     DataBaseTableItem(-33, "DBI_ALLOC_BY_OP_NO", 0, 1, 0, 1, 0.0, 0.0, 10.0, 0, nullptr, -1);
//     DataBaseTableItem(-34, "DBI_RIG_NAME", 0, 0, 20, ZelString("KALDER"), 0, -1);
//
// A constructor that meets a row beyond the limits (more than 256 elements,
// more than 128 doubles, a text of 1024 or more characters, 512 or more
// 16-bit units, defaults outside the limits) reports a failed check (source
// DataBaseTable) and still builds the row, with the corrected counts.
//
// memType: 0 NV-RAM, 1 RAM, 2 NV-RAM on the owning module but left out of
// the NV element count and of the database image. configFlags: bit 0 the
// item is mirrored on every unit, bit 1 it has one instance on the own
// module only (both for storage place 0). accessControl: the read and write
// bits of the module types (DataBaseAccessControl.h), -1 for all.
//
// Serialized form (stream and buffer alike, little-endian): id 4, name,
// type 1 (low byte, read back sign-extended), memType 1, storagePlace 4,
// numberOfItems 4, minValue 8, maxValue 8, configFlags 4, accessControl 4,
// then the default text (kind 3 and 4) or numberOfItems defaults of 8 bytes.
#ifndef ZELGENERAL_DATABASE_DATABASETABLEITEM_H
#define ZELGENERAL_DATABASE_DATABASETABLEITEM_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"

class DataBaseTableItem : public ZelObject {
public:
    static constexpr std::int32_t kMaxElements = 256;
    static constexpr std::int32_t kMaxDoubleElements = 128;
    static constexpr std::int32_t kMaxTextLength = 1023;
    static constexpr std::int32_t kMaxTextUCLength = 511;

    // id -1, name "", type -1, memType 1, storagePlace -1, no elements,
    // limits 0, configFlags 0, accessControl -1.
    DataBaseTableItem();
    // A numeric row: every element starts at defaultValue, or at the
    // elements of defaultValues when that holds exactly numberOfItems.
    DataBaseTableItem(std::int32_t id, const char* name, std::int32_t type, std::int32_t memType,
                      std::int32_t storagePlace, std::int32_t numberOfItems, double minValue, double defaultValue,
                      double maxValue, std::int32_t configFlags, const ZelVector<double>* defaultValues,
                      std::int32_t accessControl);
    // An 8-bit text row (type 3) of at most maxLength characters (maxValue
    // keeps the given length); numberOfItems counts the 32-bit words of
    // storage for the text and its terminator.
    DataBaseTableItem(std::int32_t id, const char* name, std::int32_t memType, std::int32_t storagePlace,
                      std::int32_t maxLength, const ZelString& defaultText, std::int32_t configFlags,
                      std::int32_t accessControl);
    // A 16-bit text row (type 4); two units per 32-bit word.
    DataBaseTableItem(std::int32_t id, const char* name, std::int32_t memType, std::int32_t storagePlace,
                      std::int32_t maxLength, const ZelStringUC& defaultText, std::int32_t configFlags,
                      std::int32_t accessControl);
    DataBaseTableItem(const DataBaseTableItem& other) = default;
    DataBaseTableItem& operator=(const DataBaseTableItem& other) = default;
    ~DataBaseTableItem() override;

    // Loading answers 0 when the stream ends before the row's id, and with a
    // failed check for a count no constructor gives: a numeric row of more
    // than 256 or fewer than 0 elements, a text row whose count is not the
    // one its maximum length (maxValue) gives.
    long serialize(ZelText& stream, bool store) override;
    // Answers the bytes used; 0 when the buffer is too small.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;

    // The buffer size of a default row with 256 defaults.
    static std::int32_t getMaxSerializeSize();

    bool isText() const { return type == 3 || type == 4; }

    std::int32_t id;
    ZelString name;
    std::int32_t type;
    std::int32_t memType;
    std::int32_t storagePlace;
    std::int32_t numberOfItems;
    double minValue;
    ZelVector<double> defaultValues;
    ZelString defaultText;
    ZelStringUC defaultTextUC;
    double maxValue;
    std::int32_t configFlags;
    std::int32_t accessControl;

private:
    // A row of the type with no elements, limits 0 and no default text; the
    // other constructors start from it and set the rest.
    DataBaseTableItem(std::int32_t id, const char* name, std::int32_t type, std::int32_t memType,
                      std::int32_t storagePlace, std::int32_t configFlags, std::int32_t accessControl);
};

#endif
