#include "Gui/ModuleStatusSubscriptions.h"

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace {

struct KindRow {
    StatusModuleKind kind;
    std::vector<int> plain;
    std::vector<int> boom;
};

const std::vector<KindRow>& kindTable()
{
    static const std::vector<KindRow> s_rows = {
        {StatusModuleKind::MmiIo, {-71, -73, -123, -124, -128, -129}, {-72, -74, -125, -126, -130, -131}},
        {StatusModuleKind::PwmIo, {-67, -69, -113, -114, -118, -119}, {-68, -70, -115, -116, -120, -121}},
        {StatusModuleKind::PowIo, {-65, -103, -104, -108, -109}, {-66, -105, -106, -110, -111}},
        {StatusModuleKind::DecoderT3, {-61, -63}, {-62, -64}},
        {StatusModuleKind::DecoderT2, {-59}, {-60}},
        {StatusModuleKind::IoT2, {-91, -92, -98, -99, -326, -327}, {-93, -94, -100, -101, -328, -329}},
        {StatusModuleKind::Resolver, {-57, -58}, {-55, -56}},
    };
    return s_rows;
}

}  // namespace

std::vector<DataBaseIdent> statusItems(StatusModuleKind kind, bool boom, int unitIndex, int qualifier)
{
    std::vector<DataBaseIdent> keys;
    for (const KindRow& row : kindTable()) {
        if (row.kind == kind) {
            for (int id : boom ? row.boom : row.plain) {
                keys.emplace_back(id, boom ? unitIndex : 0, qualifier);
            }
        }
    }
    return keys;
}

void subscribeStatus(StatusModuleKind kind, bool boom, int unitIndex, int qualifier)
{
    DataBaseAccess db;
    if (db.getDataBase() == nullptr) {
        return;
    }
    for (const DataBaseIdent& key : statusItems(kind, boom, unitIndex, qualifier)) {
        db.subscribe(key, ProcessIdent(-3), false, false);
    }
}

void unsubscribeStatus(StatusModuleKind kind, bool boom, int unitIndex, int qualifier)
{
    DataBaseAccess db;
    if (db.getDataBase() == nullptr) {
        return;
    }
    for (const DataBaseIdent& key : statusItems(kind, boom, unitIndex, qualifier)) {
        db.unsubscribe(key, ProcessIdent(-3), false);
    }
}
