// The local database bridge items (names beginning LDBRG_): the database
// items through which the SDO transfers of the file transfer over CAN and
// of the function-block programs are triggered and answered. The base
// system adds them to its item table at configuration, with the storage
// place and access control it gives its own items. The rows are kept as
// data (data/canopen/LocalDbBridgeItems.csv).
//
// Numeric items: memory type 1 (the one bool item 2), configuration flags 2;
// string items: at most 80 characters, default "", configuration flags 2.
//
// Also here: the client entries of object 0x2010 (function-block programs
// and versions of the I/O modules) that the base system registers before it
// starts the SDO server of net 0 and the SDO client process.
#ifndef ZELGENERAL_CANOPEN_LOCALDBBRIDGEITEMS_H
#define ZELGENERAL_CANOPEN_LOCALDBBRIDGEITEMS_H

#include <cstddef>
#include <cstdint>

#include "ZelGeneral/database/DataBaseTableItem.h"

class IDataBaseTable;

namespace zel::can_open {

class ICanOpenClientDictionary;

struct LocalDbBridgeItemRow {
    std::int32_t id;
    const char* name;
    // 0 long, 2 bool, 3 string.
    std::int32_t type;
    std::int32_t memType;
    // Elements of a number, maximum length of a string.
    std::int32_t count;
    double minValue;
    double defaultValue;
    double maxValue;
};

constexpr std::int32_t kLocalDbBridgeConfigFlags = 2;

// The rows in table order.
const LocalDbBridgeItemRow* getLocalDbBridgeItems(std::size_t& count);

DataBaseTableItem makeLocalDbBridgeTableItem(const LocalDbBridgeItemRow& row, std::int32_t storagePlace,
                                             std::int32_t accessControl);
// Adds every row to the table.
void addLocalDbBridgeItems(IDataBaseTable& table, std::int32_t storagePlace, std::int32_t accessControl);

// The block transfers of object 0x2010 (size indicated, CRC), server module
// from LDBRG_IO_FUNCTION_BLOCK_SERVER_MODULE_ID: downloads of subindex 0 on
// nets 0 and 1, uploads of subindexes 1 and 2 on nets 0 and 1.
void addIoFunctionBlockClientEntries(ICanOpenClientDictionary& dictionary);

} // namespace zel::can_open

#endif
