/*
 * Collects signal samples as text lines and writes them to a log file in batches. Samples arrive
 * by mail or through logLong and logFloat and gather in m_buffer; flush() has writeGathered() move
 * them to m_unwritten and from there to the disk. Text that the disk did not take stays in
 * m_unwritten for the next flush. Registrations fill m_signals, which heads a new file as its
 * table. After reset() mail samples are dropped until the first registration, which also takes the
 * logging switch from the database.
 */
#include "SignalLogger/SignalLoggerServer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Base/module/CurrentModule.h"
#include "SignalLogger/SignalLoggerMails.h"
#include "SignalLogger/SignalLoggingItems.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/file/IDisk.h"
#include "SignalLogger/SignalLogFiles.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace siglog {

namespace {

const char* const kTempFolderServer = "FTPROOT\\DATA\\SYSOUT\\TEMP\\";
const char* const kCustomFolderServer = "FTPROOT\\DATA\\SYSOUT\\CUSTOM\\";
const char* const kLogFolderServer = "SIGNALLOGS\\";

} // namespace

SignalLoggerServer::SignalLoggerServer(std::int32_t aliasesItemId, zel::hw::IOsShell* osShell,
                                       ZelStopWatch::TickSource ticks, zel::time::ILocalClock* clock,
                                       std::size_t capacity, std::int32_t flushPeriod)
    : m_aliasesItemId(aliasesItemId), m_capacity(capacity), m_tableLeft(0), m_fileStarted(false), m_flushWatch(ticks),
      m_flushPeriod(flushPeriod), m_logging(false), m_awaitingFirstRegistration(false), m_osShell(osShell),
      m_clock(clock)
{
    m_fileName = newFileName();
}

bool SignalLoggerServer::isCci() const { return currentModuleType() == controlunit::kCciType; }

// Builds the name from the local time as YYMMDD_HHMMSS.sil: 5 March 2024, 14:07:09 gives
// 240305_140709.sil.
std::string SignalLoggerServer::newFileName() const
{
    const ZelSystemTime t = m_clock != nullptr ? m_clock->now() : zel::time::localClock().now();
    char name[40];
    std::snprintf(name, sizeof(name), "%02d%02d%02d_%02d%02d%02d.sil", t.year % 100, t.month, t.day, t.hour,
                  t.minute, t.second);
    return name;
}

// A CCI writes to its application disk and moves the file to the custom folder on closing; other
// modules write straight to the card in slot 1.
ZelFileInfo SignalLoggerServer::logFile(const std::string& name) const
{
    if (isCci()) {
        return ZelFileInfo(FILE_TYPE_DISK, DISK_APPLICATION, ZelString((kTempFolderServer + name).c_str()),
                           FORMAT_STANDARD, false, m_osShell);
    }
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString((kLogFolderServer + name).c_str()), FORMAT_STANDARD,
                       false, m_osShell);
}

void SignalLoggerServer::setLogging(bool on)
{
    if (on == m_logging) {
        return;
    }
    if (on) {
        m_logging = true;
        // This name is provisional. The first write in writeGathered() picks a new one, so the
        // file carries the time of that write and not of the switch.
        m_fileName = newFileName();
    } else {
        m_logging = false;
        closeFile();
    }
}

void SignalLoggerServer::moveToCustom(const std::string& name)
{
        std::shared_ptr<ZelFile> temp = createSignalLogFile(
        ZelFileInfo(FILE_TYPE_DISK, DISK_APPLICATION, ZelString((kTempFolderServer + name).c_str()), FORMAT_STANDARD,
                    false, m_osShell), m_osShell);
    // If no sample was written, there is no file under this name and nothing to move.
    if (!temp->isReadable()) {
        return;
    }
    std::shared_ptr<ZelFile> custom = createSignalLogFile(
        ZelFileInfo(FILE_TYPE_DISK, DISK_APPLICATION, ZelString((kCustomFolderServer + name).c_str()),
                    FORMAT_STANDARD, false, m_osShell), m_osShell);
    if (custom->copyFrom(*temp, true)) {
        // Removed only after a successful copy, so a failed one leaves the log in the temporary
        // folder.
        temp->remove();
    } else {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void SignalLoggerServer::closeFile()
{
    // The lines gathered since the last flush are kept, not lost.
    flush();
    // The move needs the flushed file and its name, so it stands between flush() and the clearing
    // below.
    if (isCci()) {
        moveToCustom(m_fileName);
    }
    m_fileStarted = false;
    m_fileName.clear();
    m_buffer.clear();
    // Text that the disk still refused in this last flush is dropped here, so that it cannot turn
    // up in the next file.
    m_unwritten.clear();
    m_tableLeft = 0;
}

void SignalLoggerServer::reset(const ZelFileInfo& configFile)
{
    // Closing comes before the clearing below, because the last flush may have to head a new file
    // with the table from m_signals.
    if (m_logging) {
        m_logging = false;
        closeFile();
    }
    m_aliases.clear();
    m_signals.clear();
    m_awaitingFirstRegistration = true;
    prepareSignalLogFolders(configFile);
    // An item id of -1 means that the aliases are not published in the database.
    if (m_aliasesItemId != -1) {
        m_database.setString(ownItem(m_aliasesItemId), ZelString(" "));
    }
}

void SignalLoggerServer::registerSignal(std::int32_t number, const ZelString& alias)
{
    // The number packs two values as module * 256 + signal id: 769 gives signal 1 of module 3.
    const std::int32_t signalId = number % 256;
    const std::int32_t moduleNumber = static_cast<std::int32_t>(std::lround((number - signalId) / 256.0));
    // An id already held may be registered again when the table is full, since it replaces its
    // entry and takes no new place.
    if (m_signals.count(signalId) == 0 && m_signals.size() >= kMaxSignals) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, signalId);
        return;
    }
    m_signals[signalId] = SignalInfo{moduleNumber, alias};
    // reset() left logging off, so the first registration after it takes over the switch as the
    // database has it. If the item cannot be read, logging stays as it is.
    if (m_awaitingFirstRegistration) {
        bool ok = false;
        const bool on = m_database.getBool(ownItem(DBI_SIGNAL_LOGGING_ON), ok);
        if (ok && on != m_logging) {
            setLogging(on);
        }
    }
    m_awaitingFirstRegistration = false;
    m_aliases += alias.c_str();
    m_aliases += "  ";
    if (m_aliasesItemId != -1) {
        m_database.setString(ownItem(m_aliasesItemId), ZelString(m_aliases.c_str()));
    }
}

void SignalLoggerServer::appendSample(std::int32_t signalId, std::int32_t moduleNumber, const char* valueText)
{
    const ZelSystemTime t = m_clock != nullptr ? m_clock->now() : zel::time::localClock().now();
    // A line reads like "140709005 01 03 12": time with milliseconds, signal, module, value. The
    // 96 bytes hold the longest value text passed in (47 characters) together with the newline, by
    // which writeGathered() finds the end of the line.
    char line[96];
    std::snprintf(line, sizeof(line), "%02d%02d%02d%03d %02d %02d %s\n", t.hour, t.minute, t.second, t.milliseconds,
                  static_cast<int>(signalId), static_cast<int>(moduleNumber), valueText);
    m_buffer += line;
}

void SignalLoggerServer::onMail(ZelMail& mail)
{
    if (mail.getMsgId() == ConsolePrintMail::kMessageId) {
        ConsolePrintMail registration;
        registration.fromMail(mail);
        registerSignal(registration.getNumber(), registration.getText());
        return;
    }
    // Registrations are taken at any time, samples only while logging is on and the new
    // configuration has registered a signal.
    if (mail.getMsgId() != SignalLoggerDataMail::kMessageId || !m_logging || m_awaitingFirstRegistration) {
        return;
    }
    SignalLoggerDataMail sample;
    sample.fromMail(mail);
    // While the disk holds text back the room can run out; the sample is then dropped so that the
    // buffer does not grow.
    if (!hasRoom()) {
        return;
    }
    char value[48];
    if (sample.getValueType() == 0) {
        std::snprintf(value, sizeof(value), "%d", static_cast<int>(sample.getLong()));
    } else if (sample.getValueType() == 1) {
        std::snprintf(value, sizeof(value), "%.3f", sample.getFloat());
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, sample.getValueType());
        return;
    }
    appendSample(sample.getSignalId(), mail.getSender().getModuleIndex(), value);
    // Flushing as soon as the room runs out, without waiting for tick(), makes place for the next
    // mail sample.
    if (!hasRoom()) {
        flush();
    }
}

void SignalLoggerServer::logLong(std::int32_t signalId, std::int32_t moduleNumber, std::int32_t value)
{
    // The local client's samples are kept past the buffer's capacity until
    // the next periodic flush writes them; only while a full disk holds text
    // back do they keep to the room of the mail samples, so that the buffer
    // cannot grow for as long as the disk stays full.
    if (!m_logging || !takesLocalSample()) {
        return;
    }
    char text[24];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(value));
    appendSample(signalId, moduleNumber, text);
}

void SignalLoggerServer::logFloat(std::int32_t signalId, std::int32_t moduleNumber, double value)
{
    if (!m_logging || !takesLocalSample()) {
        return;
    }
    char text[48];
    std::snprintf(text, sizeof(text), "%.3f", value);
    appendSample(signalId, moduleNumber, text);
}

void SignalLoggerServer::tick()
{
    // The first tick starts the watch and flush() restarts it, so a flush forced by a full buffer
    // also puts off the periodic one.
    if (!m_flushWatch.isRunning()) {
        m_flushWatch.startWithTimeout(m_flushPeriod, false);
    }
    if (m_flushWatch.getTime() > m_flushPeriod) {
        flush();
    }
}

void SignalLoggerServer::flush()
{
    if (!m_buffer.empty() || !m_unwritten.empty()) {
        const bool present = isCci() || (m_osShell != nullptr ? m_osShell->OSH_isSlotMediumPresent(0)
                                                              : zel::hw::OsShell::instance()->OSH_isSlotMediumPresent(0));
        if (!present) {
            // Without a card the gathered samples are given up. Clearing m_fileStarted makes the
            // next write begin a new file with its own table, as another card may be in the slot
            // by then.
            m_fileStarted = false;
            m_unwritten.clear();
            m_tableLeft = 0;
        } else {
            writeGathered();
        }
        m_buffer.clear();
    }
    m_flushWatch.reset();
    m_flushWatch.startWithTimeout(m_flushPeriod, false);
}

std::string SignalLoggerServer::signalTable() const
{
    // Signal 1 of module 3 with alias d1 gives "01 03       d1". The column heading of the samples
    // comes last, so sample lines can follow the table directly.
    std::string table = "ID HwModule Alias\r\n";
    for (const auto& signal : m_signals) {
        char line[64];
        std::snprintf(line, sizeof(line), "%02d %02d       ", static_cast<int>(signal.first),
                      static_cast<int>(signal.second.moduleNumber));
        table += line;
        table += signal.second.alias.c_str();
        table += "\r\n";
    }
    return table + "HHMMSSMS  ID HW VALUE\r\n";
}

// Keeps m_unwritten as table text followed by sample lines, with m_tableLeft counting the table
// characters at its front. The two must change together, because hasRoom() subtracts one size from
// the other.
void SignalLoggerServer::writeGathered()
{
    std::shared_ptr<ZelFile> file = createSignalLogFile(logFile(m_fileName), m_osShell);
    // A started file that can no longer be read, as after a change of card, is not continued; a
    // new one is begun.
    const bool append = m_fileStarted && file->isReadable();
    if (!append) {
        m_fileName = newFileName();
        file = createSignalLogFile(logFile(m_fileName), m_osShell);
        // A table that went only partly into a file that is gone is written
        // whole into the new one.
        m_unwritten.erase(0, m_tableLeft);
        const std::string table = signalTable();
        m_unwritten.insert(0, table);
        m_tableLeft = table.size();
    }
    std::size_t start = 0;
    while (start < m_buffer.size()) {
        const std::size_t end = m_buffer.find('\n', start);
        // appendSample() ends its lines with a bare newline, which becomes CR LF in the file.
        m_unwritten.append(m_buffer, start, end - start).append("\r\n");
        start = end + 1;
    }
    // From here on the samples live in m_unwritten, so a failed open below does not lose them.
    m_buffer.clear();
    const std::uint32_t before = append ? file->getSize() : 0;
    if (!file->open(append ? ZelText::TextAppend : ZelText::TextWrite)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    m_fileStarted = true;
    file->writeLine(m_unwritten.c_str(), false);
    int result = 0;
    file->close(result);
    // A full or failing disk takes part of the text or none (the file shell
    // reports it); the rest waits for the next flush.
    const std::uint32_t after = result == 0 ? before + static_cast<std::uint32_t>(m_unwritten.size()) : file->getSize();
    const std::size_t landed = std::min<std::size_t>(after > before ? after - before : 0, m_unwritten.size());
    m_unwritten.erase(0, landed);
    // If 200 of the pending characters were table text, those 120 leave 80; if 50 were, min()
    // stops at 0 where the unsigned count would wrap.
    m_tableLeft -= std::min(landed, m_tableLeft);
}

bool SignalLoggerServer::hasRoom() const
{
    // Pending table text does not count against the capacity, so a long table cannot crowd out the
    // samples.
    return m_buffer.size() + (m_unwritten.size() - m_tableLeft) + kMinimumRoom <= m_capacity;
}

bool SignalLoggerServer::takesLocalSample() const
{
    // In the first case nothing but table text is pending, so no sample is being held back.
    return m_unwritten.size() <= m_tableLeft || hasRoom();
}

bool SignalLoggerServer::configFileAvailable(const ZelFileInfo& configFile)
{
    return createSignalLogFile(configFile, m_osShell)->isReadable();
}

void SignalLoggerServer::prepareSignalLogFolders(const ZelFileInfo& configFile)
{
    IDisk disk(nullptr, m_osShell);
    if (!isCci()) {
        // A card without the configuration file is left as it is and gets no log folder.
        if (!configFileAvailable(configFile)) {
            return;
        }
        const ZelFileInfo folder(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SIGNALLOGS"), FORMAT_STANDARD, false, m_osShell);
        if (!disk.isDirectory(folder) && !disk.createDirectory(folder, true)) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        }
        return;
    }
    ZelList<ZelString> names;
    const ZelFileInfo pattern(FILE_TYPE_DISK, DISK_APPLICATION,
                              ZelString((std::string(kTempFolderServer) + "*.SIL").c_str()), FORMAT_STANDARD, false,
                              m_osShell);
    // Logs still in the temporary folder, such as those of a run that ended before closeFile(),
    // are moved to the custom folder now. reset() closes the current file before it comes here.
    disk.listFileNames(pattern, names, false, false, false);
    for (auto it = names.begin(); it != names.end(); ++it) {
        moveToCustom(it->c_str());
    }
}

} // namespace siglog
