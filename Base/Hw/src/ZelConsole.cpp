#include "Hw/ZelConsole.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "Hw/Cprin.h"
#include "Hw/TerminalResizeWatch.h"
#include "Hw/ZelConsoleTask.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/Singleton.h"

namespace {

constexpr int kDefaultInfoRows = 11;
constexpr int kDefaultMessageRows = 7;
constexpr std::int32_t kShowPollMs = 10;
// Where the note of a too small terminal starts on the Info window's top
// edge: after "Info".
constexpr int kNoteColumn = 5;

std::atomic<int> s_messageRowsOverride{0};
std::atomic<ZelConsole*> s_console{nullptr};

const char kEditModeHint[] = "Message Window Edit Mode. Use Arrow Up/Down to scroll, leave with Esc";

} // namespace

IXYPrinter::~IXYPrinter() = default;

void setConsoleMessageRows(int rows)
{
    s_messageRowsOverride.store(rows);
}

void ZelConsole::showPostedLines(std::int32_t maxWaitMs)
{
    ZelConsole* console = s_console.load(std::memory_order_acquire);
    if (console == nullptr || console->m_task == nullptr) {
        return;
    }
    // A start that fails ends before the OS shell has released the task.
    if (const std::int32_t task = console->m_task->getTaskIndex()) {
        OSH_resumeTask(task);
    }
    const OSH_Mailbox mailbox = console->m_task->getMailbox();
    for (std::int32_t waited = 0; waited < maxWaitMs && OSH_getMailCount(mailbox) > 0; waited += kShowPollMs) {
        OSH_sleep(kShowPollMs);
    }
    // The line the task took last is stored and drawn under the console's
    // lock; taking it waits for that.
    MutexLock lock(console->m_mutex);
    Cprin_present();
}

ZelConsole* ZelConsole::instance()
{
    return createOnce(s_console, [] { return new ZelConsole(true); });
}

ZelConsole::ZelConsole(bool createTask)
    : m_mutex("ZelConsole"),
      m_lineBuffers(),
      m_scrollOffset(0),
      m_filledLines(0),
      m_commandCursor(0),
      m_infoWindow(0),
      m_messageWindow(0),
      m_commandWindow(0),
      m_numbering(false),
      m_lineCounter(0),
      m_infoRows(kDefaultInfoRows),
      m_width(Cprin_getWidth()),
      m_messageRows(kDefaultMessageRows),
      m_lineLength(Cprin_getLineLength()),
      m_editMode(false)
{
    const int rows = s_messageRowsOverride.load();
    if (rows > 0 && rows < kDefaultInfoRows + kDefaultMessageRows) {
        m_messageRows = rows;
        m_infoRows = kDefaultInfoRows + kDefaultMessageRows - rows;
    }
    for (char*& buffer : m_lineBuffers) {
        buffer = new char[static_cast<std::size_t>(m_lineLength) + 1]();
        m_history.addTail(buffer);
    }
    const int i = m_infoRows;
    const int m = m_messageRows;
    const int w = m_width;
    Cprin_init();
    m_infoWindow = Cprin_createWindow(0, 0, w + 1, i + 1, "Info");
    m_messageWindow = Cprin_createWindow(0, i + 2, w + 1, i + m + 3, "Message : Press 'ctrl' + 'R' to enter");
    m_commandWindow =
        Cprin_createWindow(0, i + m + 4, w + 1, i + m + 6, "Command : Press 'ctrl' + 'Q' to enter, use ESC to cancel");
    Cprin_present();
    m_task = std::make_unique<ZelConsoleTask>(*this, createTask);
    showTerminalNote();
    if (createTask && Cprin_isTerminal()) {
        m_resizeWatch = std::make_unique<TerminalResizeWatch>([this] { fitTerminal(); });
    }
}

ZelConsole::~ZelConsole()
{
    m_resizeWatch.reset();
    for (char* buffer : m_lineBuffers) {
        delete[] buffer;
    }
}

bool ZelConsole::printLine(const char* text)
{
    MutexLock lock(m_mutex);
    m_lineCounter = m_lineCounter + 1 >= 1000 ? 1 : m_lineCounter + 1;
    char line[ZelConsoleTask::MAIL_SIZE];
    if (m_numbering) {
        std::snprintf(line, sizeof line, "%ld:%s", static_cast<long>(m_lineCounter), text != nullptr ? text : "");
    } else {
        std::snprintf(line, sizeof line, "%s", text != nullptr ? text : "");
    }
    if (m_task->getMailbox() != nullptr) {
        OSH_trySendMail(m_task->getMailbox(), line);
    }
    return true;
}

bool ZelConsole::writeLine(const char* text, bool)
{
    return printLine(text);
}

bool ZelConsole::writeChar(char)
{
    return false;
}

void ZelConsole::printAt(int column, int row, const char* text)
{
    MutexLock lock(m_mutex);
    Cprin_writeString(m_infoWindow, column, row, text);
    Cprin_present();
}

void ZelConsole::putCommandChar(char c)
{
    MutexLock lock(m_mutex);
    if (c == 8) {
        if (m_commandCursor > 0) {
            --m_commandCursor;
            Cprin_putChar(m_commandWindow, m_commandCursor, 0, ' ');
        }
    } else {
        Cprin_putChar(m_commandWindow, m_commandCursor, 0, c);
        ++m_commandCursor;
    }
    Cprin_present();
}

void ZelConsole::clearCommandLine()
{
    MutexLock lock(m_mutex);
    m_commandCursor = 0;
    Cprin_clearArea(m_commandWindow, 0, 0, m_lineLength);
    Cprin_present();
}

void ZelConsole::enterEditMode()
{
    MutexLock lock(m_mutex);
    clearCommandLine();
    for (const char* c = kEditModeHint; *c != '\0'; ++c) {
        putCommandChar(*c);
    }
    m_editMode.store(true);
}

void ZelConsole::leaveEditMode()
{
    MutexLock lock(m_mutex);
    m_editMode.store(false);
    m_scrollOffset = 0;
    redrawLocked();
    clearCommandLine();
}

void ZelConsole::scrollUp()
{
    MutexLock lock(m_mutex);
    if (m_scrollOffset < m_filledLines - m_messageRows) {
        ++m_scrollOffset;
        redrawLocked();
    }
}

void ZelConsole::scrollDown()
{
    MutexLock lock(m_mutex);
    if (m_scrollOffset > 0) {
        --m_scrollOffset;
        redrawLocked();
    }
}

void ZelConsole::setNumbering(bool on)
{
    MutexLock lock(m_mutex);
    m_numbering = on;
}

bool ZelConsole::takeLine(char* buffer, int lineLength, const char*& position)
{
    int n = 0;
    while (n < lineLength && *position != '\0') {
        buffer[n++] = *position == '\n' ? ' ' : *position;
        ++position;
    }
    while (n < lineLength) {
        buffer[n++] = ' ';
    }
    buffer[lineLength] = '\0';
    return *position == '\0';
}

void ZelConsole::storeLine(const char* text)
{
    MutexLock lock(m_mutex);
    const char* position = text != nullptr ? text : "";
    if (!Cprin_isTerminal()) {
        std::string line(position);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        Cprin_printLine(line.c_str());
    }
    bool done = false;
    while (!done) {
        char* buffer = m_history.getHead()->value;
        m_history.removeHead();
        m_history.addTail(buffer);
        done = takeLine(buffer, m_lineLength, position);
        if (m_filledLines < HISTORY_CAPACITY) {
            ++m_filledLines;
        }
    }
    redrawLocked();
}

void ZelConsole::fitTerminal()
{
    MutexLock lock(m_mutex);
    Cprin_redrawTerminal();
    showTerminalNote();
}

// A smaller terminal cuts the console's last rows or columns off (the
// command line among them); the layout stays. The note stands on the Info
// window's top edge, the first row a terminal shows, until the terminal is
// large enough; a new size also says it in a message line.
void ZelConsole::showTerminalNote()
{
    MutexLock lock(m_mutex);
    int rows = 0;
    int columns = 0;
    std::string note;
    if (Cprin_getTerminalSize(rows, columns) && (rows < CPRIN_SCREEN_ROWS || columns < CPRIN_SCREEN_COLUMNS)) {
        char line[128];
        std::snprintf(line, sizeof line, "Terminal of %d rows x %d columns, the console needs %d x %d: enlarge it",
                      rows, columns, CPRIN_SCREEN_ROWS, CPRIN_SCREEN_COLUMNS);
        note = line;
    }
    if (note == m_terminalNote) {
        return;
    }
    // The edge's line (code page 196) where the last note stood, then the
    // note after the window's title.
    Cprin_writeString(m_infoWindow, kNoteColumn, -1, std::string(m_terminalNote.size() + 1, '\xC4').c_str());
    if (!note.empty()) {
        Cprin_writeString(m_infoWindow, kNoteColumn, -1, (" " + note).c_str());
        printLine(note.c_str());
    }
    m_terminalNote = note;
    Cprin_present();
}

void ZelConsole::redrawMessages()
{
    MutexLock lock(m_mutex);
    redrawLocked();
}

void ZelConsole::redrawLocked()
{
    ZelList<char*>::Node* entry = m_history.getTail();
    for (int step = 0; step < m_scrollOffset + m_messageRows - 1 && entry->previous != nullptr; ++step) {
        entry = entry->previous;
    }
    for (int row = 0; row < m_messageRows && entry != nullptr; ++row, entry = entry->next) {
        if (entry->value[0] != '\0') {
            Cprin_writeString(m_messageWindow, 0, row, entry->value);
        }
    }
    Cprin_present();
}
