// IKeyMapBase: what the key sources and the key-LED drivers ask of the key
// map (Base/keys/IKeyMap.h), in the order of its operations. Panel keys arrive as
// panel key codes (an operator panel's decoder key number, or a code from
// 3000 up), keyboard keys as character or extended codes, and the panels'
// auxiliary keys (the MU lever modules) as auxiliary key codes; the map
// turns each into a key number for the key handler (IKeyHandle.h).
//
// Key states: 0 the key goes down, 1 it goes up. Panels are 0..7.
#ifndef BASE_KEYLED_IKEYMAPBASE_H
#define BASE_KEYLED_IKEYMAPBASE_H

#include <cstdint>

class IKeyMapBase {
public:
    // The key sources of the long-press modes.
    enum SourceKind { kKeyboard = 0, kPanel = 1, kVirtualKeys = 2 };

    virtual ~IKeyMapBase() = default;

    // 0: the auxiliary key code of a key number (the MU key and MU LED of a
    // function key), from the reverse table.
    virtual bool muKeyNumberOf(std::int32_t number, std::int32_t& code, std::int32_t panel) = 0;
    // 1: an auxiliary (MU) key; the handler's answer, 0 for an unknown code.
    virtual std::int32_t muKeyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) = 0;
    // 2: the first auxiliary code of the number, searched in table order.
    virtual bool findMuKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel) = 0;
    // 3, 4: a key of the PC keyboard.
    virtual std::int32_t keyboardKeyDown(std::int32_t code) = 0;
    virtual std::int32_t keyboardKeyEvent(std::int32_t code, std::int32_t state) = 0;
    // 5: a virtual key of the PC keyboard.
    virtual std::int32_t virtualKeyEvent(std::int32_t code, std::int32_t state) = 0;
    // 6: a panel key without long-press tracking (the boom's own decoders).
    virtual std::int32_t appKeyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) = 0;
    // 7: the first panel code of the number, searched in table order.
    virtual bool findPanelKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel) = 0;
    // 8: the panel code (the LED position's key) of a key number, from the
    // reverse table.
    virtual bool ledKeyNumberOf(std::int32_t number, std::int32_t& code, std::int32_t panel) = 0;
    // 9: a panel key of a central operator panel.
    virtual std::int32_t keyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) = 0;
    // 10, 11: as 7 and 8.
    virtual bool searchPanelKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel) = 0;
    virtual bool panelKeyCodeOf(std::int32_t number, std::int32_t& code, std::int32_t panel) = 0;
    // 12: a typed virtual key: the handler's answer, or the code unchanged
    // when it names no key.
    virtual std::int32_t virtualKeyPress(std::int32_t code) = 0;
    // 13..15: the long-press mode of a source kind.
    virtual bool isLongPressKey(std::int32_t kind, std::int32_t code, std::int32_t panel) = 0;
    virtual void longPressStarted(std::int32_t kind, std::int32_t panel) = 0;
    virtual void longPressEnded(std::int32_t kind, std::int32_t panel) = 0;

    // The MU LED of a key number: the same table as muKeyNumberOf.
    bool muLedKeyNumberOf(std::int32_t number, std::int32_t& code, std::int32_t panel)
    {
        return muKeyNumberOf(number, code, panel);
    }
};

#endif
