#include "Gui/ModuleStatusSubscriptions.h"

#include <cstddef>

#include "Base/ModuleStatusItems.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace {

struct KindRow {
    StatusModuleKind kind;
    const modulestatus::StatusItem* items;
    std::size_t count;
};

template <std::size_t N>
constexpr KindRow kindRow(StatusModuleKind kind, const modulestatus::StatusItem (&items)[N])
{
    return {kind, items, N};
}

constexpr KindRow kStatusKindRows[] = {
    kindRow(StatusModuleKind::MmiIo, modulestatus::kMmiIoItems),
    kindRow(StatusModuleKind::PwmIo, modulestatus::kPwmIoItems),
    kindRow(StatusModuleKind::PowIo, modulestatus::kPowIoItems),
    kindRow(StatusModuleKind::DecoderT3, modulestatus::kDecT3Items),
    kindRow(StatusModuleKind::DecoderT2, modulestatus::kDecT2Items),
    kindRow(StatusModuleKind::IoT2, modulestatus::kIoT2Items),
    kindRow(StatusModuleKind::Resolver, modulestatus::kResolverItems),
};

}  // namespace

std::vector<DataBaseIdent> statusItems(StatusModuleKind kind, bool boom, int unitIndex, int qualifier)
{
    std::vector<DataBaseIdent> keys;
    for (const KindRow& row : kStatusKindRows) {
        if (row.kind == kind) {
            for (std::size_t at = 0; at < row.count; ++at) {
                keys.emplace_back(boom ? row.items[at].local : row.items[at].central, boom ? unitIndex : 0, qualifier);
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
