// IKeyMap: the key map with its default tables. It turns the codes of the
// key sources into key numbers and hands them, with the state and the
// panel, to the key handler (IKeyHandle.h); it answers the reverse
// questions for the key LEDs and runs the console's two modes and one
// long-press mode per source (LongPressTracker.h).
//
// Tables (code -> number, sorted by code, which is their "table order"):
//
//     table              capacity  default entries
//     keyboard codes     100       13 -2, 27 -3, 8 -16, 0x430 -4, 0x438 -5, ...
//     virtual keys A     100       Enter -2, arrows -4..-7, F1..F4 -8..-11, ...
//     virtual keys B     100       Backspace -16, Enter -2, Escape -3, ...
//     panel keys 0-3     200       23 -2, 19 -3, 18 -4, 22 -5, 14 -6, 15 -7,
//                                  3000..3012 -> -2 -7 -3 -8 -10 -13 -14 -11 -9 -6 -4 -5 -24
//     panel keys 4-7     100       none
//     auxiliary keys     200       17 -24, 49 -24, 43 -3, 44 -6, 45 -4, 46 -5, 47 -7, 48 -2
//     panel reverse 0-3  100       number -> code, built from panel keys 0-3 (codes 0..1999)
//     panel reverse 4-7  100       built from panel keys 4-7 (codes 6000..9999)
//     auxiliary reverse  200       -24 15, -100 0; built from auxiliary keys (codes 0..1999)
//
// Each panel 0..7 has a slot per kind (panel keys, panel reverse, auxiliary
// keys, auxiliary reverse) naming its table: 0..3 the 0-3 tables, 4..7 the
// 4-7 tables, all eight the auxiliary ones. A subclass (the machine's key
// map) adds its entries and may put tables of its own into slots (owned by
// the map), then calls buildReverseTables. A panel outside 0..7 is a failed
// check and takes the default table (that of panel 0).
//
// Key enable: a process-wide flag, off at start, set by the start-up once
// every process runs. While it is off every key event does nothing and
// answers 0; the reverse lookups answer all the same.
//
// Keyboard codes 32..126 that the keyboard table does not hold are key
// number code - 532; code 17 (-12) opens the console command line, 18
// (-15) the scroll-back view. The keyboard and virtual keys reach the
// handler with the own module index as their panel, and use panel -2 for
// their trackers. Panel key numbers -13 and -14 never reach the handler.
//
// The key map takes no lock: each source calls it from its own thread.
#ifndef BASE_KEYS_IKEYMAP_H
#define BASE_KEYS_IKEYMAP_H

#include <cstdint>
#include <memory>

#include "Base/keyled/IKeyMapBase.h"
#include "Base/keys/IKeyConsole.h"
#include "Base/keys/IKeyHandle.h"
#include "Base/keys/LongPressTracker.h"
#include "ZelBasic/ZelMapRL.h"

class IKeyMap : public IKeyMapBase {
public:
    typedef ZelMapRL<long, long> KeyTable;
    static constexpr std::int32_t kPanels = 8;
    static constexpr std::int32_t kConsolePanel = -2;

    // The handler and the console are not owned; null console: the
    // program's console. The trackers time on the tick source (null: the OS
    // tick count).
    explicit IKeyMap(IKeyHandle& handler, IKeyConsole* console = nullptr, ZelStopWatch::TickSource ticks = nullptr);
    ~IKeyMap() override;
    IKeyMap(const IKeyMap&) = delete;
    IKeyMap& operator=(const IKeyMap&) = delete;

    static void setKeyEnable(bool enabled);
    static bool isKeyEnabled();

    bool muKeyNumberOf(std::int32_t number, std::int32_t& code, std::int32_t panel) override;
    std::int32_t muKeyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) override;
    bool findMuKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel) override;
    std::int32_t keyboardKeyDown(std::int32_t code) override;
    std::int32_t keyboardKeyEvent(std::int32_t code, std::int32_t state) override;
    std::int32_t virtualKeyEvent(std::int32_t code, std::int32_t state) override;
    std::int32_t appKeyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) override;
    bool findPanelKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel) override;
    bool ledKeyNumberOf(std::int32_t number, std::int32_t& code, std::int32_t panel) override;
    std::int32_t keyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) override;
    bool searchPanelKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel) override;
    bool panelKeyCodeOf(std::int32_t number, std::int32_t& code, std::int32_t panel) override;
    std::int32_t virtualKeyPress(std::int32_t code) override;
    bool isLongPressKey(std::int32_t kind, std::int32_t code, std::int32_t panel) override;
    void longPressStarted(std::int32_t kind, std::int32_t panel) override;
    void longPressEnded(std::int32_t kind, std::int32_t panel) override;

    bool isConsoleCommandMode() const { return m_commandMode; }
    bool isScrollBackMode() const { return m_scrollBackMode; }

protected:
    // The long-press hooks of a subclass: the mode of a panel, of the
    // keyboard and of the virtual keys started and ended (nothing here),
    // and whether a code ends the mode (false here).
    virtual void onPanelLongPressStarted(std::int32_t panel);
    virtual void onPanelLongPressEnded(std::int32_t panel);
    virtual void onKeyboardLongPressStarted();
    virtual void onKeyboardLongPressEnded();
    virtual void onVirtualLongPressStarted();
    virtual void onVirtualLongPressEnded();
    virtual bool isPanelLongPressKey(std::int32_t code, std::int32_t panel);
    virtual bool isKeyboardLongPressKey(std::int32_t code);
    virtual bool isVirtualLongPressKey(std::int32_t code);

    KeyTable& keyboardCodes() { return m_keyboard; }
    KeyTable& virtualKeysA() { return m_virtualA; }
    KeyTable& virtualKeysB() { return m_virtualB; }
    KeyTable& panelKeys03() { return m_panel03; }
    KeyTable& panelKeys47() { return m_panel47; }
    KeyTable& auxiliaryKeys() { return m_auxiliary; }

    // Puts an own table (owned from now on) into the panel's slot of a kind.
    enum SlotKind { kPanelKeys, kPanelReverse, kAuxiliaryKeys, kAuxiliaryReverse };
    void setPanelTable(SlotKind kind, std::int32_t panel, KeyTable* table);

    // The reverse tables from the entries made so far: the first code (in
    // table order) of each number wins; panel codes of 0..1999 (panels
    // 0-3), 6000..9999 (panels 4-7), auxiliary codes 0..1999.
    void buildReverseTables();

private:
    KeyTable& table(SlotKind kind, std::int32_t panel);
    std::int32_t ownModuleIndex() const;
    std::int32_t handle(std::int32_t number, std::int32_t state, std::int32_t panel);
    // The code looked up in the panel's table of the kind and handled; 0
    // while keys are off or for a code the table does not hold.
    std::int32_t tableKeyEvent(SlotKind kind, std::int32_t code, std::int32_t state, std::int32_t panel);
    // The key handled for the panel when the tracker accepts it from its
    // source's panel, the tracker then noting the key's state: the handler's
    // answer, 0 for a key the tracker holds back.
    std::int32_t handleAccepted(LongPressTracker& tracker, std::int32_t source, std::int32_t code,
                                std::int32_t number, std::int32_t state, std::int32_t panel);
    // A key number going down in the console's scroll-back mode: -4 and -5
    // scroll to older and newer lines, -3 leaves the mode where the source
    // may leave it; any other does nothing.
    void scrollBackKey(std::int32_t number, bool mayLeave);
    static bool lookup(const KeyTable& table, std::int32_t code, std::int32_t& number);
    static bool search(const KeyTable& table, std::int32_t number, std::int32_t& code);
    static void addReverse(const KeyTable& from, KeyTable& to, long first, long last);

    IKeyHandle& m_handler;
    ProgramKeyConsole m_programConsole;
    IKeyConsole& m_console;
    KeyTable m_keyboard;
    KeyTable m_virtualA;
    KeyTable m_virtualB;
    KeyTable m_panel03;
    KeyTable m_panel47;
    KeyTable m_panelReverse03;
    KeyTable m_panelReverse47;
    KeyTable m_auxiliary;
    KeyTable m_auxiliaryReverse;
    KeyTable* m_slots[4][kPanels];
    bool m_commandMode;
    bool m_scrollBackMode;
    LongPressTracker m_keyboardTracker;
    LongPressTracker m_panelTracker;
    LongPressTracker m_virtualTracker;
};

#endif
