#include "Gui/ModuleStatusSubscriptions.h"

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

std::vector<DataBaseIdent> statusItems(const IoModuleType& type, bool boom, int unitIndex, int qualifier)
{
    std::vector<DataBaseIdent> keys;
    for (const modulestatus::StatusItem& item : type.statusItems) {
        keys.emplace_back(boom ? item.local : item.central, boom ? unitIndex : 0, qualifier);
    }
    return keys;
}

void subscribeStatus(const IoModuleType& type, bool boom, int unitIndex, int qualifier)
{
    DataBaseAccess db;
    if (db.getDataBase() == nullptr) {
        return;
    }
    for (const DataBaseIdent& key : statusItems(type, boom, unitIndex, qualifier)) {
        db.subscribe(key, ProcessIdent(-3), false, false);
    }
}

void unsubscribeStatus(const IoModuleType& type, bool boom, int unitIndex, int qualifier)
{
    DataBaseAccess db;
    if (db.getDataBase() == nullptr) {
        return;
    }
    for (const DataBaseIdent& key : statusItems(type, boom, unitIndex, qualifier)) {
        db.unsubscribe(key, ProcessIdent(-3), false);
    }
}
