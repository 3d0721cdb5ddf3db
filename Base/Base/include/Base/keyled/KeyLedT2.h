// KeyLedT2: the key-LED driver of the DecT2 and DecT3 decoders. It keeps a
// state per LED of every decoder module of its panels (as many as the
// decoder type's description gives its panel, panelLeds: 35 LEDs on a
// module of a DecT2 panel, 56 on a DecT3 panel) and writes each LED as an element
// of the module's LED item, a vector of booleans bound by the I/O table
// set-up (bindLedItem). Flashing LEDs are toggled by three blink tasks,
// "KeyLed1" every 1000 ms (state 1), "KeyLed2" every 500 ms (state 2) and
// "KeyLed3" every 250 ms (state 3), created held like every task.
//
// An LED's position is its key number (from the key map's ledKeyNumberOf)
// less the key base of its module (from the panel map). On and off set the
// state and write the LED at once; a flash only sets the state, and only
// for a module with a bound item: the blink task writes it. A module
// without bound item keeps its states and writes nothing.
//
// Every change, write and blink step is serialised by the mutex
// "KeyLedT2".
#ifndef BASE_KEYLED_KEYLEDT2_H
#define BASE_KEYLED_KEYLEDT2_H

#include <cstdint>

#include "Base/keyled/KeyLedBase.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/can/IOpPanel.h"

class ZelDataBase;

class KeyLedT2 : public KeyLedBase {
public:
    static constexpr long kModules = 16;
    static constexpr std::int32_t kMaxCode = 6000;

    // The drivers of the panels; the database null: the program's (looked up
    // at each write); the panel accessor is copied.
    KeyLedT2(const ZelList<std::int32_t>& panels, const IOpPanel& opPanel, ZelDataBase* database = nullptr);

    void bindLedItem(std::int32_t table, std::int32_t itemId, std::int32_t moduleNumber) override;
    void setKeyMap(IKeyMapBase* keyMap) override;
    void panelLedOn(std::int32_t code, std::int32_t panel) override;
    void panelLedOff(std::int32_t code, std::int32_t panel) override;
    void panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel) override;

    // The blink tasks' work: every LED of the state on a module with a bound
    // item changes to the inverse of its last written value.
    void blinkStep(std::int32_t state);
    // The state of an LED; -1 when the module has no such position.
    std::int32_t getLedState(std::int32_t table, std::int32_t moduleNumber, std::int32_t position) const;

private:
    struct ModuleLeds {
        ZelVector<bool> on;
        ZelVector<std::int32_t> states;
        std::int32_t itemId = -1;
    };

    // Every panel of the decoder types with panel LEDs, type by type in the
    // order of the descriptions (panelLeds); a code out of range is a
    // failed check.
    void panelsOf(std::int32_t code, ZelList<std::int32_t>& panels) const override;
    // The LED steady on or off.
    void setSteady(std::int32_t code, std::int32_t panel, bool on);
    // The module and position of the code's LED on the panel; null when the
    // key map or the panel map does not know it.
    ModuleLeds* findLed(std::int32_t code, std::int32_t panel, std::int32_t& position, std::int32_t& moduleNumber);
    void writeLed(ModuleLeds& leds, std::int32_t position, bool on);

    mutable ZelMutex m_mutex;
    ZelMap<long, ModuleLeds> m_modules[2];
    IKeyMapBase* m_keyMap;
    IOpPanel m_opPanel;
    ZelDataBase* m_database;
};

#endif
