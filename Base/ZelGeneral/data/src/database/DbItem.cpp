#include "ZelGeneral/database/DbItem.h"

DbItem::DbItem(const DataBaseTableItem& row, std::int32_t unit, bool initFromDefaults, bool isLocal, bool isSingle,
               zel::memory::IMemory* memory, zel::can::ICanService* canService)
    : DbItemImpl(row, unit, initFromDefaults, isLocal, isSingle, memory, zel::hw::OsShell::instance(), canService,
                 MailServer::instance())
{
}
