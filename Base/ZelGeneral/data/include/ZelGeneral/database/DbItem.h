// DbItem: the item instance the databases create, a DbItemImpl over the
// process-wide OS shell and mail server.
//
//     DbItem item(row, unit, initFromDefaults, isLocal, isSingle, &ram, canService.get());
#ifndef ZELGENERAL_DATABASE_DBITEM_H
#define ZELGENERAL_DATABASE_DBITEM_H

#include "ZelGeneral/database/DbItemImpl.h"

class DbItem : public DbItemImpl {
public:
    DbItem(const DataBaseTableItem& row, std::int32_t unit, bool initFromDefaults, bool isLocal, bool isSingle,
           zel::memory::IMemory* memory, zel::can::ICanService* canService);
};

#endif
