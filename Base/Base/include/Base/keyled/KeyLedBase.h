// KeyLedBase: the interface of the key-LED drivers behind the key-LED
// facade (IKeyLed.h), one driver per kind of operator panel. LEDs are named
// by key code; the key map gives the LED's key on the panel.
//
// Flash speeds 0 low, 1 medium, 2 high. Drivers keep per LED a state: 0 off,
// 1..3 flashing at speed 0..2, 4 on.
#ifndef BASE_KEYLED_KEYLEDBASE_H
#define BASE_KEYLED_KEYLEDBASE_H

#include <cstdint>
#include <functional>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelStringUC.h"

class IKeyMapBase;

namespace zel::hw {
class IOsShell;
}

class KeyLedBase {
public:
    enum LedState : std::int32_t { kOff = 0, kFlashLow = 1, kFlashMedium = 2, kFlashHigh = 3, kOn = 4 };

    virtual ~KeyLedBase() = default;

    // The panel's text display; here a failed check with the panel, false.
    virtual bool setText(const ZelStringUC& text, std::int32_t row, std::int32_t column, std::int32_t attribute,
                         std::int32_t panel);
    // The LED of the code on every panel the driver serves (panelsOf), one
    // panel after the other.
    void ledOn(std::int32_t code);
    void ledOff(std::int32_t code);
    void setLed(std::int32_t code, std::int32_t speed);
    // The database item (a vector of booleans, one per LED position) of a
    // module's LEDs; table 0 central, 1 boom application.
    virtual void bindLedItem(std::int32_t table, std::int32_t itemId, std::int32_t moduleNumber) = 0;
    // The first call keeps the key map (not owned); later calls are failed
    // checks.
    virtual void setKeyMap(IKeyMapBase* keyMap) = 0;
    virtual void panelLedOn(std::int32_t code, std::int32_t panel) = 0;
    virtual void panelLedOff(std::int32_t code, std::int32_t panel) = 0;
    virtual void panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel) = 0;

protected:
    // The panels the driver serves for the code's LED, in order; none after
    // a failed check for a code it refuses.
    virtual void panelsOf(std::int32_t code, ZelList<std::int32_t>& panels) const = 0;
    // The state of an LED flashing at the speed; a speed outside 0..2 is a
    // failed check with the speed under the source and line, and kOff.
    static std::int32_t flashState(std::int32_t speed, const char* source, int line);
    // setKeyMap's rule: the first key map is kept; another call is a failed
    // check under the source and line and changes nothing.
    static void keepFirstKeyMap(IKeyMapBase*& kept, IKeyMapBase* keyMap, const char* source, int line);
    // The blink tasks, one per flash speed under its name, at priority 50
    // with 16 KiB of stack: each sleeps the speed's half period (1000, 500
    // and 250 ms) and then steps the LEDs of the speed's state, for ever.
    static void startBlinkTasks(zel::hw::IOsShell& shell, const char* const (&names)[3],
                                std::function<void(std::int32_t state)> step);

private:
    // operation(panel) for every panel of panelsOf(code).
    template <class Operation>
    void forEveryPanel(std::int32_t code, Operation operation);
};

#endif
