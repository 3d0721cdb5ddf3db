/*
 * Holds small display-wide settings and answers questions about access level and item types. Flag
 * and source pointer are atomics and the clock has a mutex, so threads can share them.
 */
#include "Gui/GuiToolkit.h"

#include <atomic>
#include <mutex>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

namespace {

std::atomic<bool> g_showAccessLevels{false};
std::atomic<IAccessLevelSource*> g_accessLevelSource{nullptr};
std::mutex g_clockMutex;
GuiClock g_clock{};

}  // namespace

int getScreenWidth() { return 640; }
int getScreenHeight() { return 480; }
void setShowAccessLevels(bool on) { g_showAccessLevels = on; }
bool getShowAccessLevels() { return g_showAccessLevels; }

void setGuiClock(const GuiClock& clock)
{
    // The clock has several fields, so the lock keeps a reader from seeing half of an update.
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_clock = clock;
}

GuiClock getGuiClock()
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    return g_clock;
}

// Only the pointer is kept: the source must outlive its use here, and null takes it away.
void setAccessLevelSource(IAccessLevelSource* source)
{
    g_accessLevelSource = source;
}

int currentAccessLevel()
{
    // Loaded once, so the null test and the call use the same pointer. Without a source the level
    // is 0.
    IAccessLevelSource* source = g_accessLevelSource.load();
    return source != nullptr ? source->getAccessLevel() : 0;
}

int ownModuleType()
{
    return ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
}

int itemValueType(const DataBaseIdent& item)
{
    if (item.id == DataBaseIdent::kNoId) {
        return -1;
    }
    DataBaseAccess db;
    return db.getType(item);
}

// The item only has to exist; the result is this module's own type.
int itemModuleType(const DataBaseIdent& item)
{
    if (itemValueType(item) < 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, item.id);
        return -1;
    }
    return ownModuleType();
}
