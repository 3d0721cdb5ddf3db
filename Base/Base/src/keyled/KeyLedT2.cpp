/*
 * Keeps a lit flag and a state for the LEDs on the modules of the given panels and writes changes
 * to the database. The constructor sizes the tables and then starts the blink tasks. A LED can be
 * written once setKeyMap has supplied the code translation and bindLedItem the database item of
 * its module. Steady requests write at once; flash requests store a state that blinkStep later
 * acts on. One mutex guards the tables and the key map against the blink tasks.
 */
#include "Base/keyled/KeyLedT2.h"

#include <mutex>

#include "Base/iomodules/IoModuleTypes.h"
#include "Base/keyled/IKeyMapBase.h"
#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const char kKeyLedT2Source[] = "Base\\Base\\Source\\KeyLedT2";
// The LEDs on a module of a panel of the type: those of the module type
// whose panel it is; none for another panel type.
std::int32_t ledCountOf(std::int32_t panelType)
{
    for (const IoModuleType* type : allIoModuleTypes()) {
        if (type->panelLeds.exists() && type->panelLeds.panelType == panelType) {
            return type->panelLeds.leds;
        }
    }
    return 0;
}

} // namespace

KeyLedT2::KeyLedT2(const ZelList<std::int32_t>& panels, const IOpPanel& opPanel, ZelDataBase* database)
    : m_mutex("KeyLedT2"), m_keyMap(nullptr), m_opPanel(opPanel), m_database(database)
{
    m_modules[0].reserve(kModules);
    m_modules[1].reserve(kModules);
    for (std::int32_t panel : panels) {
        const std::int32_t count = ledCountOf(m_opPanel.panelTypeOf(panel));
        for (std::int32_t table = 0; table < 2; ++table) {
            ZelList<std::int32_t> modules;
            // A panel fills the table that tableOf names, so the other pass of the loop skips it.
            if (m_opPanel.tableOf(panel) != table || !m_opPanel.modulesOf(table, panel, modules)) {
                continue;
            }
            for (std::int32_t module : modules) {
                ModuleLeds& leds = m_modules[table][module];
                // Both vectors get the same length, which is why a position checked against states
                // may also index on.
                leds.on = ZelVector<bool>(count, false);
                leds.states = ZelVector<std::int32_t>(count, kOff);
            }
        }
    }
    // Started last because the tasks reach the module tables through this as soon as they run.
    startBlinkTasks(*zel::hw::OsShell::instance(), {"KeyLed1", "KeyLed2", "KeyLed3"},
                    [this](std::int32_t state) { blinkStep(state); });
}

// Adds to whatever the list already holds. A code of kMaxCode or above is reported and adds
// nothing; otherwise the code has no influence on the result.
void KeyLedT2::panelsOf(std::int32_t code, ZelList<std::int32_t>& panels) const
{
    if (code >= kMaxCode) {
        DebugInfo::reportAssertValue(kKeyLedT2Source, __LINE__, code);
        return;
    }
    ZelList<std::int32_t> ofType;
    for (const IoModuleType* type : allIoModuleTypes()) {
        if (!type->panelLeds.exists()) {
            continue;
        }
        m_opPanel.panelsOfType(ofType, type->panelLeds.panelType);
        for (std::int32_t panel : ofType) {
            panels.addTail(panel);
        }
    }
}

// Call with m_mutex held: it reads the key map and returns a pointer into m_modules. Null means no
// key map, no LED for this code, an unknown module or a position outside the module's LEDs. The
// two outputs may already be changed by then, so use them after a non-null result only.
KeyLedT2::ModuleLeds* KeyLedT2::findLed(std::int32_t code, std::int32_t panel, std::int32_t& position,
                                        std::int32_t& moduleNumber)
{
    const std::int32_t table = m_opPanel.tableOf(panel);
    std::int32_t number = 0;
    if (m_keyMap == nullptr || !m_keyMap->ledKeyNumberOf(code, number, panel)) {
        return nullptr;
    }
    moduleNumber = m_opPanel.moduleOfKey(table, panel, number);
    position = number;
    ModuleLeds* leds = m_modules[table].findValue(moduleNumber);
    if (leds == nullptr || position < 0 || position >= leds->states.getSize()) {
        return nullptr;
    }
    return leds;
}

void KeyLedT2::writeLed(ModuleLeds& leds, std::int32_t position, bool on)
{
    // An id of -1 means there is no database item to write to. The lit flag is then left alone
    // too, so it keeps matching the last value written.
    if (leds.itemId == -1) {
        return;
    }
    DataBaseAccess(m_database).setBool(DataBaseIdent(leds.itemId, -1, position), on);
    leds.on[position] = on;
}

void KeyLedT2::setSteady(std::int32_t code, std::int32_t panel, bool on)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    std::int32_t position = 0;
    std::int32_t module = -1;
    ModuleLeds* leds = findLed(code, panel, position, module);
    if (leds != nullptr) {
        // Overwrites a flash state as well, which ends the blinking. The state is stored even when
        // writeLed has no item to write to.
        leds->states[position] = on ? kOn : kOff;
        writeLed(*leds, position, on);
    }
}

void KeyLedT2::panelLedOn(std::int32_t code, std::int32_t panel) { setSteady(code, panel, true); }

void KeyLedT2::panelLedOff(std::int32_t code, std::int32_t panel) { setSteady(code, panel, false); }

void KeyLedT2::panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel)
{
    const std::int32_t state = flashState(speed, kKeyLedT2Source, __LINE__);
    std::lock_guard<ZelMutex> lock(m_mutex);
    std::int32_t position = 0;
    std::int32_t module = -1;
    ModuleLeds* leds = findLed(code, panel, position, module);
    // Unlike a steady request, a flash request is dropped while the module has no item. Nothing is
    // written here, so the LED keeps its level until blinkStep runs with this state.
    if (leds != nullptr && leds->itemId != -1) {
        leds->states[position] = state;
    }
}

// Inverts the LEDs whose stored state equals the given one, so two calls make a full blink period.
// A LED that is dark when flashing starts is written true by the first call and false by the
// second; one that is lit goes dark first.
void KeyLedT2::blinkStep(std::int32_t state)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    for (ZelMap<long, ModuleLeds>& table : m_modules) {
        for (long i = 0; i < table.getCount(); ++i) {
            ModuleLeds& leds = table.getValueAt(i);
            if (leds.itemId == -1) {
                continue;
            }
            for (long position = 0; position < leds.states.getSize(); ++position) {
                if (leds.states[position] == state) {
                    writeLed(leds, static_cast<std::int32_t>(position), !leds.on[position]);
                }
            }
        }
    }
}

void KeyLedT2::bindLedItem(std::int32_t table, std::int32_t itemId, std::int32_t moduleNumber)
{
    if (table != 0 && table != 1) {
        return;
    }
    std::lock_guard<ZelMutex> lock(m_mutex);
    ModuleLeds* leds = m_modules[table].findValue(moduleNumber);
    // A module that the constructor did not enter is ignored, so binding cannot add entries.
    if (leds != nullptr) {
        leds->itemId = itemId;
    }
}

void KeyLedT2::setKeyMap(IKeyMapBase* keyMap)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    keepFirstKeyMap(m_keyMap, keyMap, kKeyLedT2Source, __LINE__);
}

// Returns the stored state, not whether the LED is lit at this moment. A wrong table, an unknown
// module or a position out of range gives -1.
std::int32_t KeyLedT2::getLedState(std::int32_t table, std::int32_t moduleNumber, std::int32_t position) const
{
    if (table != 0 && table != 1) {
        return -1;
    }
    std::lock_guard<ZelMutex> lock(m_mutex);
    const ModuleLeds* leds = m_modules[table].findValue(moduleNumber);
    if (leds == nullptr || position < 0 || position >= leds->states.getSize()) {
        return -1;
    }
    return leds->states[position];
}
