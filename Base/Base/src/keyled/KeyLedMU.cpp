/*
 * Drives the LEDs and text rows of MU panels on two separate paths. setText stores the newest text
 * of a row and signals its semaphore; the task of that row pads and converts the text and sends it
 * over CAN in chunks. LED calls turn a code into module and key number, record the state under
 * m_mutex and write the LED bits to the database, while three blink tasks toggle the flashing
 * ones. The constructor starts all tasks and they never end, so the driver has to outlive them.
 */
#include "Base/keyled/KeyLedMU.h"

#include <algorithm>

#include "Base/keyled/IKeyMapBase.h"
#include "Base/keyled/MuDisplayCharacters.h"
#include "Hw/OsShell.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const char kKeyLedMUSource[] = "Base\\Base\\Source\\KeyLedMU";
constexpr StackSize kTextStack{4096};

struct KeyLedMuRow {
    KeyLedMU* driver;
    std::int32_t row;
};

} // namespace

// Replaces the whole text under the lock, so a reader gets the old or the new one but no mixture.
// A text that was not read in time is lost.
void KeyLedMU::LatestText::write(const KeyLedMuTextInfo& info)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_text = info;
}

KeyLedMuTextInfo KeyLedMU::LatestText::read() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_text;
}

KeyLedMU::KeyLedMU(zel::hw::IOsShell& osShell, zel::can::ICanService& can, ZelDataBase* database,
                   const IOpPanel& opPanel, std::int32_t rows)
    : m_characters(128),
      m_keyMap(nullptr),
      m_mutex("KeyLedMU"),
      m_osShell(osShell),
      m_can(can),
      m_database(database),
      m_opPanel(opPanel),
      m_rows(rows > 0 ? rows : 0),
      m_rowState(new Row[rows > 0 ? rows : 0]),
      m_senderMutex("KeyLedMU.m_messageSenderMutex")
{
    // Only codes above 160 that the display knows in escaped form enter the map; convert drops the
    // others from 128 up.
    for (long code = 161; code <= 255; ++code) {
        if (mudisplay::isEscapedCharacter(code)) {
            m_characters.insert(code, static_cast<std::uint8_t>(code));
        }
    }
    for (std::int32_t module = 0; module < kModules; ++module) {
        m_on[module] = ZelVector<bool>(kLeds, false);
        m_states[module] = ZelVector<std::int32_t>(kLeds, kOff);
    }
    // All semaphores exist before the first text task starts, as each task waits on its own at
    // once.
    for (std::int32_t row = 0; row < m_rows; ++row) {
        m_osShell.OSH_createNamedSemaphore(&m_rowState[row].writer, 0, "KeyLedMU.Writer");
    }
    for (std::int32_t row = 0; row < m_rows; ++row) {
        m_osShell.OSH_createTask("KeyLedMUText", textTask, TaskPriority::kKeyLedMUText, kTextStack,
                                 new KeyLedMuRow{this, row});
    }
    // Started last, because the step reads m_states and m_on, which must have their full size by
    // then.
    startBlinkTasks(m_osShell, {"KeyLedMU1", "KeyLedMU2", "KeyLedMU3"},
                    [this](std::int32_t state) { blinkStep(state); });
}

void KeyLedMU::textTask(void* data)
{
    const KeyLedMuRow& task = *static_cast<KeyLedMuRow*>(data);
    for (;;) {
        task.driver->runRow(task.row);
    }
}

// Codes below 128 give one byte. A mapped code gives kEscape and its low seven bits, so 196, if
// mapped, becomes kEscape and 68. Codes without a mapping are left out, so the result can be
// longer or shorter than the text.
std::vector<std::uint8_t> KeyLedMU::convert(const ZelStringUC& text) const
{
    std::vector<std::uint8_t> bytes;
    for (long i = 0; i < text.getLength(); ++i) {
        const long code = text[i];
        std::uint8_t mapped = 0;
        if (code < 128) {
            bytes.push_back(static_cast<std::uint8_t>(code & 0x7F));
        } else if (m_characters.find(code, mapped)) {
            bytes.push_back(kEscape);
            bytes.push_back(static_cast<std::uint8_t>(mapped & 0x7F));
        }
    }
    return bytes;
}

bool KeyLedMU::setText(const ZelStringUC& text, std::int32_t row, std::int32_t column, std::int32_t attribute,
                       std::int32_t panel)
{
    const long length = text.getLength();
    if (row < 0 || row > 1) {
        DebugInfo::reportAssertValue(kKeyLedMUSource, __LINE__, row);
        return false;
    }
    if (column < 0 || column >= kColumns) {
        DebugInfo::reportAssertValue(kKeyLedMUSource, __LINE__, column);
        return false;
    }
    // The text has to fit from its start column to the end of the row; a longer one is refused and
    // not cut.
    if (column + length > kColumns) {
        DebugInfo::reportAssertValue(kKeyLedMUSource, __LINE__, static_cast<std::int32_t>(column + length));
        return false;
    }
    if (m_opPanel.tableOf(panel) != 0) {
        DebugInfo::reportAssertValue(kKeyLedMUSource, __LINE__, panel);
        return false;
    }
    // Row 1 passes the check above even if the driver was built with one row; here it throws
    // before m_rowState is indexed.
    if (row >= m_rows) {
        throw zel::assert::AssertLessFailure<std::int32_t>(kKeyLedMUSource, __LINE__, "row", row, m_rows);
    }
    KeyLedMuTextInfo info;
    info.column = column;
    info.attribute = attribute;
    info.panel = panel;
    info.length = static_cast<std::int32_t>(length);
    for (long i = 0; i < length; ++i) {
        info.text[i] = text[i];
    }
    Row& state = m_rowState[row];
    // At most one wake-up stays pending.
    m_osShell.OSH_waitSemaphoreTimeout(state.writer, 0);
    // Stored before the signal, so that the woken task finds this text or a newer one. After two
    // quick calls the task may send only the second.
    state.latest.write(info);
    m_osShell.OSH_signalSemaphore(state.writer);
    return true;
}

void KeyLedMU::runRow(std::int32_t row)
{
    Row& state = m_rowState[row];
    m_osShell.OSH_waitSemaphore(state.writer);
    KeyLedMuTextInfo info = state.latest.read();
    // An empty text wakes the task but sends nothing, so it doesn't clear the row.
    if (info.length == 0) {
        return;
    }
    // Fills up with spaces towards the end of the row, to overwrite what a longer text left there.
    // Columns before info.column keep their content.
    while (info.column + info.length < kColumns && info.length < KeyLedMuTextInfo::kMaxText) {
        info.text[info.length++] = u' ';
    }
    sendText(info, row);
}

void KeyLedMU::sendText(const KeyLedMuTextInfo& info, std::int32_t row)
{
    // Held for the whole text, since the rows share the reply item: a second sender in between
    // would disturb the sequence numbers.
    std::lock_guard<ZelMutex> lock(m_senderMutex);
    ZelStringUC text;
    for (std::int32_t i = 0; i < info.length; ++i) {
        text.appendChar(info.text[i]);
    }
    const std::vector<std::uint8_t> bytes = convert(text);
    const std::int32_t table = m_opPanel.tableOf(info.panel);
    const std::int32_t module = m_opPanel.moduleAt(table, info.panel, 0);
    const std::int32_t index = m_opPanel.moduleIndexAt(table, info.panel, 0);
    DataBaseAccess database(m_database);
    const DataBaseIdent reply(kTextReplyItem, -1, index);
    // Display positions run on over the rows, so row 1, column 3 is kColumns + 3.
    std::uint8_t position = static_cast<std::uint8_t>(row * kColumns + info.column);
    std::size_t next = 0;
    while (next < bytes.size()) {
        bool ok = false;
        // Follows on from the number last found in the reply item and wraps in eight bits, from
        // 255 to 0.
        const std::uint8_t sequence = static_cast<std::uint8_t>(database.getWord(reply, ok) + 1);
        const std::size_t count = std::min<std::size_t>(kChunkBytes, bytes.size() - next);
        CanMail first(CanMailHeader(0, kTextFunctionCode, false, module));
        first.length = mu::kDisplayLength;
        first.data[0] = mu::kFirstTextFrame;
        first.data[mu::kSequenceByte] = sequence;
        first.data[mu::kChunkLengthByte] = static_cast<std::uint8_t>(count);
        first.data[mu::kPositionByte] = position;
        first.data[mu::kAttributeByte] = static_cast<std::uint8_t>(info.attribute);
        for (std::size_t i = 0; i < count && i < mu::kFirstFrameBytes; ++i) {
            first.data[mu::kFirstTextByte + i] = bytes[next + i];
        }
        m_can.send(first, false);
        // A chunk that doesn't fit into the first frame continues in a second one. The chunk
        // length in the first frame counts the bytes of both.
        if (count > mu::kFirstFrameBytes) {
            CanMail second(CanMailHeader(0, kTextFunctionCode, false, module));
            second.length = mu::kDisplayLength;
            second.data[0] = mu::kSecondTextFrame;
            for (std::size_t i = mu::kFirstFrameBytes; i < count; ++i) {
                second.data[mu::kSecondTextByte + i - mu::kFirstFrameBytes] = bytes[next + i];
            }
            m_can.send(second, false);
        }
        for (std::size_t i = 0; i < count; ++i) {
            // An escape byte takes no place on the display: 65, kEscape, 68 moves the position by
            // two, not three.
            if (bytes[next + i] != kEscape) {
                ++position;
            }
        }
        next += count;
        // Waits until the reply item shows this sequence number. After kAckReads reads without it
        // the next chunk is sent all the same, so a silent panel delays the text but can't block
        // the task for good.
        for (int read = 0; read < kAckReads; ++read) {
            m_osShell.OSH_sleep(kAckPauseMs);
            if (database.getWord(reply, ok) == sequence && ok) {
                break;
            }
        }
    }
}

// Ignores the code and names all MU panels; setPanelLed later skips those whose key map has no LED
// for it.
void KeyLedMU::panelsOf(std::int32_t, ZelList<std::int32_t>& panels) const
{
    m_opPanel.panelsOfType(panels, OpPanel::kMuPanel);
}

void KeyLedMU::bindLedItem(std::int32_t, std::int32_t, std::int32_t) {}

void KeyLedMU::setKeyMap(IKeyMapBase* keyMap)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    keepFirstKeyMap(m_keyMap, keyMap, kKeyLedMUSource, __LINE__);
}

// Common path of on, off and flash. Without a key map, or for a code the map doesn't know on this
// panel, the call is dropped and not made up for later.
void KeyLedMU::setPanelLed(std::int32_t code, std::int32_t panel, std::int32_t state, bool write)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    const std::int32_t table = m_opPanel.tableOf(panel);
    if (table != 0) {
        DebugInfo::reportAssertValue(kKeyLedMUSource, __LINE__, panel);
        return;
    }
    std::int32_t number = 0;
    if (m_keyMap == nullptr || !m_keyMap->muLedKeyNumberOf(code, number, panel)) {
        return;
    }
    const std::int32_t module = m_opPanel.moduleIndexOfKey(table, panel, number);
    // Both numbers index the state tables and come from outside this class, so they are checked
    // before use.
    if (module < 0 || module >= kModules || number < 0 || number >= kLeds) {
        return;
    }
    // Replaces any earlier state, which is how on or off ends a flashing LED.
    m_states[module][number] = state;
    if (write) {
        writeLed(number, module, state == kOn);
    }
}

void KeyLedMU::panelLedOn(std::int32_t code, std::int32_t panel) { setPanelLed(code, panel, kOn, true); }

void KeyLedMU::panelLedOff(std::int32_t code, std::int32_t panel) { setPanelLed(code, panel, kOff, true); }

void KeyLedMU::panelLedFlash(std::int32_t code, std::int32_t speed, std::int32_t panel)
{
    // Nothing is written yet; the LED keeps its present light until the next blink step of its
    // speed toggles it.
    setPanelLed(code, panel, flashState(speed, kKeyLedMUSource, __LINE__), false);
}

// Both callers hold m_mutex, which guards m_on. The database items hold the LEDs of a module as
// bits, so both words are rebuilt from m_on even when a single LED changes.
void KeyLedMU::writeLed(std::int32_t position, std::int32_t module, bool on)
{
    m_on[module][position] = on;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    for (std::int32_t led = 0; led < kLeds; ++led) {
        if (m_on[module][led]) {
            // LED 5 is bit 5 of the low word and LED 35 bit 3 of the high one. Subtracting 32 also
            // keeps the shift within the width of the word.
            if (led < 32) {
                low |= 1u << led;
            } else {
                high |= 1u << (led - 32);
            }
        }
    }
    DataBaseAccess database(m_database);
    database.setDWord(DataBaseIdent(kLedDataItem, -1, module), low);
    // The high word lies four indices after the low one, so module 1 uses 1 and 5.
    database.setDWord(DataBaseIdent(kLedDataItem, -1, module + 4), high);
}

// Runs in the blink task of one speed and toggles only the LEDs in that state. The lock keeps a
// panelLedOff from falling between the test and the write.
void KeyLedMU::blinkStep(std::int32_t state)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    for (std::int32_t module = 0; module < kModules; ++module) {
        for (std::int32_t led = 0; led < kLeds; ++led) {
            if (m_states[module][led] == state) {
                writeLed(led, module, !m_on[module][led]);
            }
        }
    }
}

// Gives the state that was set, not whether the LED is lit at this moment: a flashing one returns
// its flash state throughout. Outside the tables the result is -1.
std::int32_t KeyLedMU::getLedState(std::int32_t module, std::int32_t position) const
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    if (module < 0 || module >= kModules || position < 0 || position >= kLeds) {
        return -1;
    }
    return m_states[module][position];
}
