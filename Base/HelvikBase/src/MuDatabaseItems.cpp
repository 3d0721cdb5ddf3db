#include "HelvikBase/MuDatabaseItems.h"

#include <cstdint>
#include <cstdio>

#include "Base/iotable/IoTypes.h"
#include "HelvikBase/DbIdFactory.h"
#include "HelvikBase/ModuleIdentity.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

constexpr std::int32_t kMuItemMemoryType = 1;
constexpr std::int32_t kMuItemStoragePlace = 7;
constexpr std::int32_t kMuItemAccess = -1;
constexpr std::int32_t kMuTextLength = 20;

struct MuNumericItem {
    const char* name;
    std::int32_t kind;
    std::int32_t elements;
    double minimum;
    double defaultValue;
    double maximum;
};

void addMuNumeric(const MuNumericItem& item)
{
    DataBaseTable::instance()->addItem(DataBaseTableItem(DbIdFactory::instance()->nextId(), item.name, item.kind,
                                                         kMuItemMemoryType, kMuItemStoragePlace, item.elements,
                                                         item.minimum, item.defaultValue, item.maximum, 0, nullptr,
                                                         kMuItemAccess));
}

} // namespace

void createMuItems()
{
    const ModuleIdentity::Version version = ModuleIdentity::moduleVersion(IO_MODULE_MU);
    const MuNumericItem numeric[] = {
        {"MU_JOYSTICK", DB_KIND_LONG, 16, -100, 0, 100},
        {"MU_JOYSTICK_BUTTONS", DB_KIND_BOOL, 64, 0, 0, 1},
        {"MU_STATUS_DATA", DB_KIND_WORD, 2, 0, 1, 127},
        {"MU_JOG_DIAL", DB_KIND_LONG, 2, -8000, 0, 8000},
        {"MU_MESSAGE_COUNTER", DB_KIND_LONG, 2, 0, 0, 127},
        {"MU_SUPPLY_VOLTAGE", DB_KIND_WORD, 2, 0, 120, 255},
        {"MU_CODE_VERSION_HIGH", DB_KIND_WORD, 2, 0, static_cast<double>(version.major), 255},
        {"MU_CODE_VERSION_LOW", DB_KIND_WORD, 2, 0, static_cast<double>(version.minor), 255},
        {"MU_LAYOUT_ID_HIGH", DB_KIND_WORD, 2, 0, 5, 255},
        {"MU_LAYOUT_ID_LOW", DB_KIND_WORD, 2, 0, 232, 255},
        {"MU_FAULT_CODE", DB_KIND_WORD, 2, 0, 0, 255},
        {"MU_STATUS_BITS", DB_KIND_WORD, 2, 0, 0, 255},
        {"MU_KEYS", DB_KIND_BOOL, 104, 0, 0, 1},
        {"MU_LEDS", DB_KIND_BOOL, 100, 0, 0, 1},
    };
    for (const MuNumericItem& item : numeric) {
        addMuNumeric(item);
    }
    for (const char* name : {"MU1_TEXT1", "MU1_TEXT2", "MU2_TEXT1", "MU2_TEXT2"}) {
        DataBaseTable::instance()->addItem(DataBaseTableItem(DbIdFactory::instance()->nextId(), name,
                                                             kMuItemMemoryType, kMuItemStoragePlace, kMuTextLength,
                                                             ZelStringUC(), 0, kMuItemAccess));
    }
    const MuNumericItem settings[] = {
        {"MU_4WAY_SELECTOR", DB_KIND_LONG, 2, 0, 0, 3},
        {"MU_FLAGS", DB_KIND_WORD, 2, 0, 0, 255},
        {"MU_SHUTDOWN_TIME", DB_KIND_WORD, 2, 0, 0, 255},
        {"MU_GUI_MENU_ID", DB_KIND_WORD, 2, 0, 0, 127},
    };
    for (const MuNumericItem& item : settings) {
        addMuNumeric(item);
    }
    for (int unit = 1; unit <= 2; ++unit) {
        for (int viewport = 1; viewport <= 6; ++viewport) {
            char name[32];
            std::snprintf(name, sizeof name, "MU%d_GUI_VIEWPORT%d", unit, viewport);
            DataBaseTable::instance()->addItem(DataBaseTableItem(DbIdFactory::instance()->nextId(), name,
                                                                 kMuItemMemoryType, kMuItemStoragePlace,
                                                                 kMuTextLength, ZelString(""), 0, kMuItemAccess));
        }
    }
}
