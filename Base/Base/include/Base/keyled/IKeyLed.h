// IKeyLed: the key-LED facade. Any user constructs one where needed and
// switches an LED by its key code; the facade forwards to the driver that
// serves the panel (KeyLedBase.h):
//
//     type 0  KeyLedT2      the LEDs of the DecT2 and DecT3 decoders (KeyLedT2.h)
//     type 1  KeyLedMU      the LEDs and text display of the MU modules (KeyLedMU.h)
//     type 2  KeyLedMuSlave KeyLedMails to the display process of display 1
//
//     IKeyLed::setKeyLedType(0);    // start-up, configuration phase
//     IKeyLed().setKeyMap(&map);    // start-up, main start: creates the driver
//     IKeyLed().setLed(code, 2);    // anyone, any thread
//
// ledOn and ledOff also tell the key-LED process, once one is set, by a
// KeyLedMail (code, 4 on or 3 off, all panels):
//
//     IKeyLed::setKeyLedProcess(ProcessIdent(id, 0, index));
//
// The first IKeyLed constructed while no driver of the current type exists
// creates that driver for every panel 0..7 that no driver serves yet;
// drivers live to the end of the program. The facade's tables are written
// only then, during start-up, before the processes run.
#ifndef BASE_KEYLED_IKEYLED_H
#define BASE_KEYLED_IKEYLED_H

#include <cstdint>

#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class IKeyMapBase;
class KeyLedBase;

class IKeyLed {
public:
    enum KeyLedType : std::int32_t { kKeyLedT2 = 0, kKeyLedMU = 1, kKeyLedMuSlave = 2 };
    static constexpr std::int32_t kPanels = 8;

    // Below 0 throws AssertGreaterFailure, above 2 AssertLessFailure, both
    // "wrong KeyLedType".
    static void setKeyLedType(std::int32_t type);
    static std::int32_t getKeyLedType();

    // The process id of the key-LED process while none is set.
    static constexpr std::int32_t kNoKeyLedProcess = -3;
    // The process that ledOn and ledOff tell; none (process id -3) at start.
    static void setKeyLedProcess(const ProcessIdent& process);
    static ProcessIdent getKeyLedProcess();

    IKeyLed();

    // To every driver that exists; ledOn and ledOff then tell the key-LED
    // process.
    void setKeyMap(IKeyMapBase* keyMap);
    void bindLedItem(std::int32_t table, std::int32_t itemId, std::int32_t moduleNumber);
    void ledOn(std::int32_t code);
    void ledOff(std::int32_t code);
    void setLed(std::int32_t code, std::int32_t speed);

    // To the driver of the panel; nothing (false) for a panel none serves.
    void panelLedOn(std::int32_t code, std::int32_t panel);
    void panelLedOff(std::int32_t code, std::int32_t panel);
    void panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel);
    bool setText(const ZelStringUC& text, std::int32_t row, std::int32_t column, std::int32_t attribute,
                 std::int32_t panel);

private:
    static KeyLedBase* driverOfPanel(std::int32_t panel);
};

#endif
