/*
 * Translates raw codes from keyboard, virtual keys, panels and MU keys into key numbers by table
 * and hands them to one handler. Key events are dropped until keys are enabled. Keyboard and
 * virtual events share a command mode and a scroll back mode, in which keys go to the console
 * instead of the handler. Outside these modes they pass a long press tracker, as panel events from
 * keyEvent do, while MU and app events go straight to the handler. Reverse tables answer the
 * opposite question, which code belongs to a number.
 */
#include "Base/keys/IKeyMap.h"

#include <atomic>
#include <set>

#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

const char kIKeyMapSource[] = "Base\\Base\\Source\\IKeyMap";

// Shared by all key maps and false at start, so setKeyEnable(true) has to come before the first
// key can take effect. Atomic, so another task may switch it.
std::atomic<bool> g_keyEnable{false};

// What a table look-up found, narrowed into out; false, out untouched, when
// it found nothing.
bool keyMapFound(bool found, const long& value, std::int32_t& out)
{
    if (found) {
        out = static_cast<std::int32_t>(value);
    }
    return found;
}

ZelStopWatch::TickSource tickSourceOr(ZelStopWatch::TickSource ticks)
{
    return ticks != nullptr ? ticks : OSH_getTickCount;
}

struct KeyEntry {
    long code;
    long number;
};

// Several codes may lead to one number: 0x423 and 0x46D both give -8. Going back from number to
// code is therefore ambiguous.
const KeyEntry kKeyboardEntries[] = {
    {13, -2},     {27, -3},     {8, -16},     {0x430, -4},  {0x438, -5},  {0x435, -7},  {0x433, -6},  {0x423, -8},
    {0x424, -9},  {0x425, -10}, {0x426, -11}, {0x42B, -24}, {0x46D, -8},  {0x46E, -9},  {0x42F, -19}, {0x437, -20},
    {0x43A, -17}, {0x43B, -18}, {0x431, -21}, {0x439, -22}, {17, -12},    {18, -15},
};
const KeyEntry kVirtualAEntries[] = {
    {13, -2},   {38, -4},   {40, -5},   {37, -6},  {39, -7},  {36, -19},  {35, -20},  {45, -17}, {46, -18},
    {33, -21},  {34, -22},  {112, -8},  {113, -9}, {114, -10}, {115, -11}, {120, -24}, {122, -8}, {123, -9},
};
// Read by virtualKeyPress, whereas virtualKeyEvent uses the A table.
const KeyEntry kVirtualBEntries[] = {
    {8, -16}, {13, -2}, {27, -3}, {38, -4}, {40, -5}, {37, -6}, {39, -7}, {20, -29}, {151, -30}, {152, -31},
};
const KeyEntry kPanelEntries[] = {
    {23, -2},    {19, -3},    {18, -4},    {22, -5},    {14, -6},    {15, -7},    {3000, -2},
    {3001, -7},  {3002, -3},  {3003, -8},  {3004, -10}, {3005, -13}, {3006, -14}, {3007, -11},
    {3008, -9},  {3009, -6},  {3010, -4},  {3011, -5},  {3012, -24},
};
const KeyEntry kAuxiliaryEntries[] = {
    {17, -24}, {49, -24}, {43, -3}, {44, -6}, {45, -4}, {46, -5}, {47, -7}, {48, -2},
};
// Runs from number to code, unlike the tables above. Being entered in the constructor, these pairs
// survive buildReverseTables, which skips numbers already present: -24 stays 15 although the
// auxiliary table lists 17 and 49 for it.
const KeyEntry kAuxiliaryReverseEntries[] = {{-24, 15}, {-100, 0}};

template <std::size_t N>
void addEntries(ZelMapRL<long, long>& table, const KeyEntry (&entries)[N])
{
    for (const KeyEntry& entry : entries) {
        table.insert(entry.code, entry.number);
    }
}

bool isPrintable(std::int32_t code) { return code >= 32 && code <= 126; }

// Moves characters to numbers far below the table entries: codes 32 to 126 become -500 to -406, so
// 'A' (65) is -467 and cannot be mistaken for a special key.
constexpr std::int32_t kCharacterOffset = 532;

} // namespace

IKeyMap::IKeyMap(IKeyHandle& handler, IKeyConsole* console, ZelStopWatch::TickSource ticks)
    : m_handler(handler),
      m_console(console != nullptr ? *console : m_programConsole),
      m_keyboard(100),
      m_virtualA(100),
      m_virtualB(100),
      m_panel03(200),
      m_panel47(100),
      m_panelReverse03(100),
      m_panelReverse47(100),
      m_auxiliary(200),
      m_auxiliaryReverse(200),
      m_slots(),
      m_commandMode(false),
      m_scrollBackMode(false),
      m_keyboardTracker(*this, kKeyboard, tickSourceOr(ticks)),
      m_panelTracker(*this, kPanel, tickSourceOr(ticks)),
      m_virtualTracker(*this, kVirtualKeys, tickSourceOr(ticks))
{
    for (std::int32_t panel = 0; panel < kPanels; ++panel) {
        // Panels 0 to 3 share one pair of panel tables and the rest another, while the auxiliary
        // pair serves all. The slots point at members until setPanelTable replaces them, so the
        // destructor must not delete those.
        const bool central = panel < 4;
        m_slots[kPanelKeys][panel] = central ? &m_panel03 : &m_panel47;
        m_slots[kPanelReverse][panel] = central ? &m_panelReverse03 : &m_panelReverse47;
        m_slots[kAuxiliaryKeys][panel] = &m_auxiliary;
        m_slots[kAuxiliaryReverse][panel] = &m_auxiliaryReverse;
    }
    addEntries(m_keyboard, kKeyboardEntries);
    addEntries(m_virtualA, kVirtualAEntries);
    addEntries(m_virtualB, kVirtualBEntries);
    addEntries(m_panel03, kPanelEntries);
    addEntries(m_auxiliary, kAuxiliaryEntries);
    addEntries(m_auxiliaryReverse, kAuxiliaryReverseEntries);
}

IKeyMap::~IKeyMap()
{
    // Own tables of a subclass, each deleted once however many slots it fills.
    const std::set<const KeyTable*> defaults = {&m_panel03,   &m_panel47,        &m_panelReverse03,
                                                &m_panelReverse47, &m_auxiliary, &m_auxiliaryReverse};
    std::set<KeyTable*> own;
    for (auto& slots : m_slots) {
        for (KeyTable* slot : slots) {
            if (defaults.count(slot) == 0) {
                own.insert(slot);
            }
        }
    }
    for (KeyTable* table : own) {
        delete table;
    }
}

void IKeyMap::setKeyEnable(bool enabled) { g_keyEnable.store(enabled); }

bool IKeyMap::isKeyEnabled() { return g_keyEnable.load(); }

// Takes ownership of the table even when it is refused: a bad panel is reported and the table
// deleted at once. The same table may be set in several slots; the destructor deletes it once.
void IKeyMap::setPanelTable(SlotKind kind, std::int32_t panel, KeyTable* own)
{
    if (panel < 0 || panel >= kPanels || own == nullptr) {
        DebugInfo::reportAssertValue(kIKeyMapSource, __LINE__, panel);
        delete own;
        return;
    }
    m_slots[kind][panel] = own;
}

IKeyMap::KeyTable& IKeyMap::table(SlotKind kind, std::int32_t panel)
{
    if (panel < 0 || panel >= kPanels) {
        DebugInfo::reportAssertValue(kIKeyMapSource, __LINE__, panel);
        // Falling back to panel 0 after the report means callers always get a valid table, though
        // one of another panel.
        panel = 0;
    }
    return *m_slots[kind][panel];
}

bool IKeyMap::lookup(const KeyTable& from, std::int32_t code, std::int32_t& number)
{
    long value = 0;
    return keyMapFound(from.find(code, value), value, number);
}

// Finds a code by its number. If several codes share the number, findKey decides which one is
// returned.
bool IKeyMap::search(const KeyTable& from, std::int32_t number, std::int32_t& code)
{
    long key = 0;
    return keyMapFound(from.findKey(number, key), key, code);
}

std::int32_t IKeyMap::ownModuleIndex() const { return currentModuleIndex(); }

std::int32_t IKeyMap::handle(std::int32_t number, std::int32_t state, std::int32_t panel)
{
    return m_handler.handleKey(number, state, panel);
}

// The tracker may refuse an event, which then gives 0 without reaching the handler. For an
// accepted event the handler runs first and the tracker is updated afterwards, so accept and
// handle both see the tracker as it was before this event.
std::int32_t IKeyMap::handleAccepted(LongPressTracker& tracker, std::int32_t source, std::int32_t code,
                                     std::int32_t number, std::int32_t state, std::int32_t panel)
{
    if (!tracker.accept(code, number, state, source)) {
        return 0;
    }
    const std::int32_t result = handle(number, state, panel);
    tracker.update(code, state);
    return result;
}

// Direct path without long press tracking. Disabled keys and unknown codes both give 0, which the
// caller cannot tell from a handler result of 0.
std::int32_t IKeyMap::tableKeyEvent(SlotKind kind, std::int32_t code, std::int32_t state, std::int32_t panel)
{
    std::int32_t number = 0;
    if (!isKeyEnabled() || !lookup(table(kind, panel), code, number)) {
        return 0;
    }
    return handle(number, state, panel);
}

// Takes a key number and returns its code through the reverse table; with the default table, -24
// gives 15.
bool IKeyMap::muKeyNumberOf(std::int32_t number, std::int32_t& code, std::int32_t panel)
{
    return lookup(table(kAuxiliaryReverse, panel), number, code);
}

std::int32_t IKeyMap::muKeyEvent(std::int32_t code, std::int32_t state, std::int32_t panel)
{
    return tableKeyEvent(kAuxiliaryKeys, code, state, panel);
}

bool IKeyMap::findMuKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel)
{
    return search(table(kAuxiliaryKeys, panel), number, code);
}

// Other numbers are ignored. Virtual keys pass mayLeave as false, so leaving takes number -3 from
// the keyboard, code 27 in the default table.
void IKeyMap::scrollBackKey(std::int32_t number, bool mayLeave)
{
    if (number == -4) {
        m_console.scrollOlder();
    } else if (number == -5) {
        m_console.scrollNewer();
    } else if (number == -3 && mayLeave) {
        m_console.leaveScrollBack();
        m_scrollBackMode = false;
    }
}

std::int32_t IKeyMap::keyboardKeyDown(std::int32_t code) { return keyboardKeyEvent(code, 0); }

// The checks run from the most exclusive mode down: command line, scroll back, then normal keys.
// State 0 is a press; in both modes releases are swallowed so that the handler never sees half a
// key stroke.
std::int32_t IKeyMap::keyboardKeyEvent(std::int32_t code, std::int32_t state)
{
    if (!isKeyEnabled()) {
        return 0;
    }
    if (m_commandMode) {
        // The console gets the raw code here, before any table look-up, so that typed characters
        // arrive unchanged.
        if (state == 0 && m_console.commandKey(code)) {
            m_commandMode = false;
        }
        return 0;
    }
    std::int32_t number = 0;
    const bool known = lookup(m_keyboard, code, number);
    if (m_scrollBackMode) {
        if (state == 0 && known) {
            scrollBackKey(number, true);
        }
        return 0;
    }
    // Polled before unknown codes are sorted out, so any key in normal mode gives the tracker a
    // chance to act.
    m_keyboardTracker.poll(kConsolePanel);
    if (!known) {
        if (!isPrintable(code)) {
            return 0;
        }
        number = code - kCharacterOffset;
    }
    if (number == -12) {
        // Opens on the press. The release of the same key then arrives in command mode, where its
        // state keeps it from being taken as input.
        if (state == 0) {
            m_console.openCommandLine();
            m_commandMode = true;
        }
        return 0;
    }
    if (number == -15) {
        if (state == 0) {
            m_console.enterScrollBack();
            m_scrollBackMode = true;
        }
        return 0;
    }
    // The tracker files the event under kConsolePanel, while the handler is given the own module
    // index as panel.
    return handleAccepted(m_keyboardTracker, kConsolePanel, code, number, state, ownModuleIndex());
}

std::int32_t IKeyMap::virtualKeyEvent(std::int32_t code, std::int32_t state)
{
    if (!isKeyEnabled()) {
        return 0;
    }
    std::int32_t number = 0;
    const bool known = lookup(m_virtualA, code, number);
    if (m_commandMode) {
        // Unlike the keyboard path, a known key is passed as its number: code 13 arrives as -2, an
        // unlisted code such as 65 as itself.
        if (state == 0 && m_console.commandKey(known ? number : code)) {
            m_commandMode = false;
        }
        return 0;
    }
    if (m_scrollBackMode) {
        if (state == 0 && known) {
            scrollBackKey(number, false);
        }
        return 0;
    }
    m_virtualTracker.poll(kConsolePanel);
    // Characters missing from the table end here; virtualKeyPress is the path that turns them into
    // numbers.
    if (!known) {
        return 0;
    }
    return handleAccepted(m_virtualTracker, kConsolePanel, code, number, state, ownModuleIndex());
}

std::int32_t IKeyMap::appKeyEvent(std::int32_t code, std::int32_t state, std::int32_t panel)
{
    return tableKeyEvent(kPanelKeys, code, state, panel);
}

bool IKeyMap::findPanelKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel)
{
    return search(table(kPanelKeys, panel), number, code);
}

// Finds nothing on the default panel tables until the reverse tables are filled, since the
// constructor leaves those empty.
bool IKeyMap::ledKeyNumberOf(std::int32_t number, std::int32_t& code, std::int32_t panel)
{
    return lookup(table(kPanelReverse, panel), number, code);
}

std::int32_t IKeyMap::keyEvent(std::int32_t code, std::int32_t state, std::int32_t panel)
{
    if (!isKeyEnabled()) {
        return 0;
    }
    m_panelTracker.poll(panel);
    std::int32_t number = 0;
    // Numbers -13 and -14, codes 3005 and 3006 in the default table, are known but not reported
    // from here. appKeyEvent has no such filter and passes them on.
    if (!lookup(table(kPanelKeys, panel), code, number) || number == -13 || number == -14) {
        return 0;
    }
    return handleAccepted(m_panelTracker, panel, code, number, state, panel);
}

bool IKeyMap::searchPanelKeyCode(std::int32_t number, std::int32_t& code, std::int32_t panel)
{
    return findPanelKeyCode(number, code, panel);
}

bool IKeyMap::panelKeyCodeOf(std::int32_t number, std::int32_t& code, std::int32_t panel)
{
    return ledKeyNumberOf(number, code, panel);
}

// Reports a press without a release and takes no notice of command mode, scroll back or long press
// tracking.
std::int32_t IKeyMap::virtualKeyPress(std::int32_t code)
{
    if (!isKeyEnabled()) {
        return 0;
    }
    std::int32_t number = 0;
    if (!lookup(m_virtualB, code, number)) {
        // Code 148 is let through beside the printable range and becomes -384. Any other unknown
        // code is returned unchanged, whereas disabled keys give 0.
        if (!isPrintable(code) && code != 148) {
            return code;
        }
        number = code - kCharacterOffset;
    }
    return handle(number, 0, ownModuleIndex());
}

// Leads a question about one of the three key sources to its own hook; an unknown kind counts as
// not long press.
bool IKeyMap::isLongPressKey(std::int32_t kind, std::int32_t code, std::int32_t panel)
{
    switch (kind) {
    case kKeyboard:
        return isKeyboardLongPressKey(code);
    case kPanel:
        return isPanelLongPressKey(code, panel);
    case kVirtualKeys:
        return isVirtualLongPressKey(code);
    default:
        return false;
    }
}

void IKeyMap::longPressStarted(std::int32_t kind, std::int32_t panel)
{
    if (kind == kKeyboard) {
        onKeyboardLongPressStarted();
    } else if (kind == kPanel) {
        onPanelLongPressStarted(panel);
    } else if (kind == kVirtualKeys) {
        onVirtualLongPressStarted();
    }
}

void IKeyMap::longPressEnded(std::int32_t kind, std::int32_t panel)
{
    if (kind == kKeyboard) {
        onKeyboardLongPressEnded();
    } else if (kind == kPanel) {
        onPanelLongPressEnded(panel);
    } else if (kind == kVirtualKeys) {
        onVirtualLongPressEnded();
    }
}

void IKeyMap::onPanelLongPressStarted(std::int32_t) {}
void IKeyMap::onPanelLongPressEnded(std::int32_t) {}
void IKeyMap::onKeyboardLongPressStarted() {}
void IKeyMap::onKeyboardLongPressEnded() {}
void IKeyMap::onVirtualLongPressStarted() {}
void IKeyMap::onVirtualLongPressEnded() {}
// By default no key counts as a long press key; a subclass that wants long presses overrides these
// together with the hooks above.
bool IKeyMap::isPanelLongPressKey(std::int32_t, std::int32_t) { return false; }
bool IKeyMap::isKeyboardLongPressKey(std::int32_t) { return false; }
bool IKeyMap::isVirtualLongPressKey(std::int32_t) { return false; }

// Swaps code and number for codes within first and last, both included. The first code met for a
// number wins, and entries already in the target are kept, so running it again changes nothing
// that is there.
void IKeyMap::addReverse(const KeyTable& from, KeyTable& to, long first, long last)
{
    for (long i = 0; i < from.getCount(); ++i) {
        const long code = from.getKeyAt(i);
        const long number = from.getValueAt(i);
        if (code >= first && code <= last && !to.contains(number)) {
            to.insert(number, code);
        }
    }
}

// Works on the tables as they are now, so codes added later are missed until the next call. The
// range picks the code for a shared number: -6 belongs to 14 and 3009 in the default panel table,
// and the limit of 1999 leaves 14. Number -24 has only 3012 there and gets no reverse entry.
void IKeyMap::buildReverseTables()
{
    addReverse(m_panel03, m_panelReverse03, 0, 1999);
    addReverse(m_panel47, m_panelReverse47, 6000, 9999);
    addReverse(m_auxiliary, m_auxiliaryReverse, 0, 1999);
}
