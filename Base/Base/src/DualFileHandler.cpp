/*
 * Keeps a text log in two files of limited size that are used in turn. init creates missing files
 * and picks the one to go on with; openForAppend then opens it, write adds lines, and close ends
 * the access. When the current file would pass its limit, the other one is begun anew with a
 * header, so the older half of the log is lost. transferTo joins both files into one, and clear
 * leaves two files with just their headers.
 */
#include "Base/DualFileHandler.h"

#include <cstdio>

#include "Base/BaseLogWriter.h"
#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelDateProvider.h"
#include "ZelBasic/ZelTimeProvider.h"

namespace {

// Must equal the number of lines that writeHeader writes, since transferTo uses it as the count of
// header lines.
constexpr long kDualFileHeaderLines = 5;

ZelString dualFileName(const ZelString& baseName, int number)
{
    char name[32];
    // The base name is cut to seven characters: "Messages" gives "Message1.txt" and
    // "Message2.txt". Base names that agree in their first seven characters therefore share their
    // files.
    std::snprintf(name, sizeof name, "%.7s%d.txt", baseName.c_str(), number);
    return ZelString(name);
}

} // namespace

// The names are placeholders and the limit is 0 until init has run, so init must come before any
// other use.
DualFileHandler::DualFileHandler(zel::time::ILocalClock* clock)
    : m_clock(clock),
      m_headerLineCount(0),
      m_title("Dummy"),
      m_currentSize(0),
      m_maximumSize(0),
      m_currentFile(1),
      m_file2Name("Dummy2.txt"),
      m_file1Name("Dummy1.txt"),
      m_file(ZelString("x")),
      m_open(false)
{
}

DualFileHandler::~DualFileHandler() { close(); }

// Does nothing here. writeHeader calls it with the file open and its size already taken.
void DualFileHandler::onHeaderWritten() {}

void DualFileHandler::switchFile()
{
    // The file is closed before m_file gets the other name. The new file is not opened here; the
    // caller does that.
    close();
    m_currentFile = m_currentFile == 1 ? 2 : 1;
    m_file.setName(getFileName(m_currentFile));
}

void DualFileHandler::writeHeader()
{
    m_open = m_file.open(ZelText::TextWrite);
    if (!m_open) {
        return;
    }
    ZelString date;
    ZelString time;
    ZelDateProvider(m_clock).getDateString(date);
    ZelTimeProvider(m_clock).getTimeString(time);
    const ILogHeaderSource& source = ILogHeaderSource::installed();
    char line[400];
    std::snprintf(line, sizeof line, "!!!!!!!!!!!!!!!!!! %s !!!!!!!!!!!!!!!!!!", m_title.c_str());
    m_file.writeLine(line, true);
    m_file.writeLine(zel::logging::BaseLogWriter::getSerialNumberLine(source), true);
    std::snprintf(line, sizeof line, "!!Created: %s %s", date.c_str(), time.c_str());
    m_file.writeLine(line, true);
    m_file.writeLine(zel::logging::BaseLogWriter::getVersionLine(source), true);
    m_file.writeLine(zel::logging::BaseLogWriter::getClosingLine(), true);
    m_headerLineCount = kDualFileHeaderLines;
    m_currentSize = static_cast<long>(m_file.getSize());
    onHeaderWritten();
}

void DualFileHandler::init(const ZelString& baseName, const ZelString& title, long totalSize)
{
    // Each file gets half of the total, so both together stay near totalSize.
    m_maximumSize = totalSize / 2;
    m_title = title;
    m_file1Name = dualFileName(baseName, 1);
    m_file2Name = dualFileName(baseName, 2);

    // File 1 comes last so that it is the current file when the search below starts. A file that
    // can be opened for reading is kept as it is.
    for (long number : {2L, 1L}) {
        close();
        m_currentFile = number;
        m_file.setName(getFileName(number));
        if (m_file.open(ZelText::TextRead)) {
            m_file.close();
        } else {
            writeHeader();
        }
        close();
    }
    // The file in use is the first one not full; when both are, the first
    // is begun anew.
    for (int checked = 0; checked < 2; ++checked) {
        if (!m_file.open(ZelText::TextRead)) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
            return;
        }
        if (static_cast<long>(m_file.getSize()) <= m_maximumSize) {
            break;
        }
        m_file.close();
        switchFile();
        // Both files were full: the switch has led back from file 2 to file 1, which now starts
        // again with a header.
        if (checked == 1) {
            writeHeader();
        }
    }
    close();
}

void DualFileHandler::write(const ZelString& text, bool noLineEnd)
{
    // With a limit of 500 and a size of 480, a text of 20 still fits, while one of 21 goes to the
    // other file.
    if (m_currentSize + text.getLength() > m_maximumSize) {
        close();
        switchFile();
        writeHeader();
    }
    // Reached when the caller has not opened the file or the new header could not be written; the
    // text is dropped.
    if (!m_open) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    m_file.writeLine(text, !noLineEnd);
    m_currentSize += text.getLength();
}

bool DualFileHandler::openForAppend()
{
    if (m_open) {
        return true;
    }
    m_open = m_file.open(ZelText::TextAppend);
    if (!m_open) {
        m_currentSize = 0;
        return false;
    }
    m_currentSize = static_cast<long>(m_file.getSize());
    // The file may already be over the limit when it is opened. The result is then that of
    // writeHeader on the other file.
    if (m_currentSize > m_maximumSize) {
        close();
        switchFile();
        writeHeader();
    }
    return m_open;
}

void DualFileHandler::close()
{
    // Asks the file itself, not m_open, because init and transferTo open it for reading without
    // setting m_open.
    if (m_file.isOpen()) {
        m_file.close();
    }
    m_open = false;
}

bool DualFileHandler::transferTo(ZelFile& destination)
{
    close();
    // The file not in use holds the older lines, so it is copied first and the current one
    // appended, which keeps the log in order of time.
    ZelRamFile older(getFileName(m_currentFile == 1 ? 2 : 1));
    if (!destination.copyFrom(older, false)) {
        return false;
    }
    if (!m_file.open(ZelText::TextRead)) {
        return false;
    }
    ZelString skipped;
    for (long line = 0; line < m_headerLineCount && m_file.readLine(skipped, true); ++line) {
    }
    bool result = false;
    if (destination.open(ZelText::TextAppend)) {
        char c = 0;
        while (m_file.readChar(c)) {
            destination.writeChar(c);
        }
        destination.close();
        result = true;
    }
    close();
    return result;
}

void DualFileHandler::clear()
{
    close();
    writeHeader();
    switchFile();
    writeHeader();
    // Ends on file 1 from either start: from 1 the files are written 1, 2 and switched back, from
    // 2 they are written 2, 1.
    if (m_currentFile == 2) {
        switchFile();
    }
    close();
}

void DualFileHandler::clearAndReport()
{
    clear();
    zel::eventreport::reportEvent(zel::eventreport::kEvFileCleared);
}

DualFileTransmitter::DualFileTransmitter(const ZelString& baseName, const ZelString& title, long totalSize,
                                         zel::time::ILocalClock* clock)
    : DualFileHandler(clock)
{
    init(baseName, title, totalSize);
}
