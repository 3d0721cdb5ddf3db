#include "Hw/PrintList.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"

namespace {

constexpr std::size_t kFormatBuffer = 300;

std::atomic<PrintList*> s_list{nullptr};

} // namespace

PrintList* PrintList::instance()
{
    return createOnce(s_list, [] { return new PrintList(*ZelConsole::instance()); });
}

PrintList::PrintList(ZelConsole& console) : m_console(console), m_mutex("Print")
{
    m_texts.addTail(&console);
    m_printers.addTail(&console);
}

void PrintList::addText(ZelText* text)
{
    MutexLock lock(m_mutex);
    m_texts.addTail(text);
}

void PrintList::addPrinter(IXYPrinter* printer)
{
    MutexLock lock(m_mutex);
    m_printers.addTail(printer);
}

void PrintList::printLine(const char* text)
{
    MutexLock lock(m_mutex);
    for (ZelText* output : m_texts) {
        output->writeLine(text, true);
        output->flush();
    }
}

void PrintList::printLine(const ZelString& text)
{
    printLine(text.c_str());
}

void PrintList::printAt(int column, int row, const char* text)
{
    MutexLock lock(m_mutex);
    for (IXYPrinter* printer : m_printers) {
        printer->printAt(column, row, text);
    }
}

void PrintList::setNumbering(bool on)
{
    MutexLock lock(m_mutex);
    m_console.setNumbering(on);
}

void PrintList::putCommandChar(char c)
{
    MutexLock lock(m_mutex);
    m_console.putCommandChar(c);
}

void PrintList::clearCommandLine()
{
    MutexLock lock(m_mutex);
    m_console.clearCommandLine();
}

void PrintList::enterEditMode()
{
    MutexLock lock(m_mutex);
    m_console.enterEditMode();
}

void PrintList::leaveEditMode()
{
    MutexLock lock(m_mutex);
    m_console.leaveEditMode();
}

void PrintList::scrollUp()
{
    MutexLock lock(m_mutex);
    m_console.scrollUp();
}

void PrintList::scrollDown()
{
    MutexLock lock(m_mutex);
    m_console.scrollDown();
}

int PrintList::getLineLength()
{
    MutexLock lock(m_mutex);
    return m_console.getLineLength();
}

int printText(const char* format, ...)
{
    char text[kFormatBuffer];
    va_list args;
    va_start(args, format);
    const int result = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    PrintList::instance()->printLine(text);
    return result;
}

int printTextXY(long x, long y, const char* format, ...)
{
    char text[kFormatBuffer];
    va_list args;
    va_start(args, format);
    const int result = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == '\n') {
        text[--length] = '\0';
    }
    PrintList::instance()->printAt(static_cast<int>(x), static_cast<int>(y), text);
    return result;
}

void startConsoleOutput(int messageRows)
{
    if (messageRows > 0) {
        setConsoleMessageRows(messageRows);
    }
    PrintList::instance()->setNumbering(true);
    printHook = &printText;
    printXYHook = &printTextXY;
}
