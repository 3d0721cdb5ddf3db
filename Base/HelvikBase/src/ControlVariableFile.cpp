/*
 * Keeps the control variables' values in an XML file over restarts. The constructor reads the file
 * line by line into entries and collects faults; the getters answer from those entries by kind and
 * name. Later changes arrive through update(), which puts the value in a map of its kind and
 * rewrites the whole file from the three maps. Before the first rewrite the faults are reported, a
 * damaged file is copied aside and the entries read are merged into the maps. The mutex guards the
 * maps, the faults and the rewriting; the entries are filled during construction and only read
 * afterwards.
 */
#include "HelvikBase/ControlVariableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/XMLFile.h"
#include "Hw/DamagedFileCopy.h"
#include "Hw/file_shell.h"
#include "ZelBasic/FileFaults.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"

namespace {

// Written in full first, then renamed over the real file; it goes to the same disk slot.
const char kTemporaryName[] = "CONTROLVARIABLES.TMP";
const char kRootTag[] = "ControlVariables";
// ZelFile's open mode that reads an existing file.
constexpr int kReadMode = 1;

ZelFileInfo infoOf(const char* name, zel::hw::IOsShell* osShell)
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name), FORMAT_STANDARD, FSH_isUpperCaseNames(),
                       osShell);
}

std::shared_ptr<ZelFile> fileOf(const ZelFileInfo& info, zel::hw::IOsShell* osShell)
{
    return std::make_shared<ZelDiskFile>(info, std::make_shared<IDisk>(nullptr, osShell));
}

std::string nativePathOf(const ZelFileInfo& info)
{
    return FSH_getNativePath(info.getFullPath(false).c_str());
}

ZelString longText(std::int32_t value)
{
    ZelString text;
    text.format("%ld", static_cast<long>(value));
    return text;
}

// The kind whose start tag (end tag) the line is, or -1.
std::int32_t kindOfTag(const ZelString& line, bool end)
{
    for (const std::int32_t kind : {DB_KIND_LONG, DB_KIND_DOUBLE, DB_KIND_BOOL}) {
        ZelString tag;
        tag.format(end ? "</%s>" : "<%s>", ControlVariableFile::kindTag(kind));
        if (line == tag) {
            return kind;
        }
    }
    return -1;
}

bool isTag(const ZelString& line, const char* format)
{
    ZelString tag;
    tag.format(format, kRootTag);
    return line == tag;
}

// The text of the line "<tag>text</tag>" (or "<tag/>": empty).
bool elementText(const ZelString& line, const char* tag, ZelString& text)
{
    ZelString empty;
    empty.format("<%s/>", tag);
    if (line == empty) {
        text.clear();
        return true;
    }
    const std::string whole(line.c_str());
    const std::string start = std::string("<") + tag + ">";
    const std::string end = std::string("</") + tag + ">";
    // The length test comes first: on a line shorter than the end tag the subtraction in the
    // second comparison would wrap round.
    if (whole.size() < start.size() + end.size() || whole.compare(0, start.size(), start) != 0 ||
        whole.compare(whole.size() - end.size(), end.size(), end) != 0) {
        return false;
    }
    // With the tag name, the start has 6 characters and the end 7, so a line of 16 holds 3
    // characters of text from position 6. The text may be empty.
    text = ZelString(whole.substr(start.size(), whole.size() - start.size() - end.size()).c_str());
    return true;
}

} // namespace

const char* ControlVariableFile::kindTag(std::int32_t kind)
{
    return kind == DB_KIND_LONG ? "long" : kind == DB_KIND_DOUBLE ? "double" : "bool";
}

std::string ControlVariableFile::quoted(const ZelString& text)
{
    return FileFaults::quoted(std::string(text.c_str(), static_cast<std::size_t>(text.getLength())));
}

ControlVariableFile::ControlVariableFile(zel::hw::IOsShell* osShell)
    : m_faults(nativePathOf(infoOf(kFileName, osShell))),
      m_mutex("ControlVariableFile"),
      m_osShell(osShell),
      m_info(infoOf(kFileName, osShell)),
      m_temporary(infoOf(kTemporaryName, osShell)),
      m_longs(kCapacity),
      m_doubles(kCapacity),
      m_bools(kCapacity)
{
    read();
}

void ControlVariableFile::read()
{
    std::shared_ptr<ZelFile> file = fileOf(m_info, m_osShell);
    // A file that does not open is probed natively to tell the cases apart: an absent file is
    // normal and no fault, one that opens here but not through ZelFile is a fault, and any other
    // error is reported with its text.
    if (!file->open(kReadMode)) {
        const std::string native = nativePathOf(m_info);
        const int probe = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
        if (probe >= 0) {
            ::close(probe);
            addFault(0, "cannot be read");
        } else if (errno != ENOENT) {
            addFault(0, std::string("cannot be opened (") + std::strerror(errno) + ")");
        }
        return;
    }
    // The reader works on whole lines: a tag or an element has to stand alone on its line. Faults
    // do not stop it, so that one pass collects them all and still gets the entries that are
    // right.
    enum class Place { Before, Inside, InEntry, After };
    Place place = Place::Before;
    std::int32_t kind = -1;
    long entryLine = 0;
    ZelString name;
    ZelString value;
    bool hasName = false;
    bool hasValue = false;
    const auto begin = [&](std::int32_t startKind, long at) {
        place = Place::InEntry;
        kind = startKind;
        // Faults and the stored entry refer to the line of the start tag, which is how
        // keepEntriesRead() matches the two.
        entryLine = at;
        hasName = false;
        hasValue = false;
    };
    const auto notClosed = [&]() {
        addFault(entryLine, std::string("the <") + kindTag(kind) + "> entry is not closed");
    };
    ZelString line;
    long number = 0;
    bool anyText = false;
    long commentLine = 0;
    while (file->readLine(line, false)) {
        ++number;
        line.trimLeft(" \t\r\n");
        line.trimRight(" \t\r\n");
        if (line.isEmpty()) {
            continue;
        }
        anyText = true;
        const std::string whole(line.c_str());
        // A comment starts at the beginning of a line and ends only where the end mark is the last
        // thing on a line.
        if (commentLine > 0 || whole.compare(0, 4, "<!--") == 0) {
            if (commentLine == 0) {
                commentLine = number;
            }
            const std::size_t end = whole.rfind("-->");
            // On the line that opened the comment the end mark must begin at position 4 or later,
            // so that the dashes of the opening mark do not serve as its end too.
            if (end != std::string::npos && end + 3 == whole.size() && (number > commentLine || end >= 4)) {
                commentLine = 0;
            }
            continue;
        }
        const std::int32_t startKind = kindOfTag(line, false);
        ZelString text;
        switch (place) {
        case Place::Before:
            if (isTag(line, "<%s>")) {
                place = Place::Inside;
            } else {
                addFault(number, quoted(line) + " comes before <ControlVariables>");
            }
            break;
        case Place::Inside:
            if (startKind >= 0) {
                begin(startKind, number);
            } else if (isTag(line, "</%s>")) {
                place = Place::After;
            } else {
                addFault(number, quoted(line) + " is no entry");
            }
            break;
        case Place::InEntry:
            // An end tag of another kind does not close the entry; it falls through to the last
            // branch as a line that does not belong.
            if (kindOfTag(line, true) == kind) {
                if (!hasName) {
                    addFault(entryLine, std::string("the <") + kindTag(kind) + "> entry holds no name");
                } else if (!hasValue) {
                    addFault(entryLine, std::string("the <") + kindTag(kind) + "> entry of " + quoted(name) +
                                            " holds no value");
                } else {
                    readEntry(kind, entryLine, name, value);
                }
                place = Place::Inside;
            } else if (startKind >= 0) {
                // A new start tag or the root's end tag ends an unclosed entry, which is dropped
                // even when its name and value were read.
                notClosed();
                begin(startKind, number);
            } else if (isTag(line, "</%s>")) {
                notClosed();
                place = Place::After;
            } else if (!hasName && elementText(line, "name", text)) {
                name = text;
                hasName = true;
            } else if (!hasValue && elementText(line, "value", text)) {
                value = text;
                hasValue = true;
            } else {
                addFault(number, quoted(line) + " is no part of the <" + std::string(kindTag(kind)) + "> entry");
            }
            break;
        case Place::After:
            addFault(number, quoted(line) + " comes after </ControlVariables>");
            break;
        }
    }
    file->close();
    if (commentLine > 0) {
        addFault(commentLine, "the comment is not closed");
    }
    if (place == Place::InEntry) {
        notClosed();
        addFault(number, "the file is cut off");
    } else if (place == Place::Inside) {
        addFault(number, "the file is cut off before </ControlVariables>");
    } else if (place == Place::Before && !anyText) {
        addFault(0, "is empty");
    }
}

void ControlVariableFile::readEntry(std::int32_t kind, long line, const ZelString& name, const ZelString& value)
{
    std::int32_t whole = 0;
    double real = 0.0;
    bool number = false;
    if (kind == DB_KIND_DOUBLE) {
        number = XMLFile::toDouble(value, real) && std::isfinite(real);
    } else if (XMLFile::toLong(value, whole)) {
        number = kind == DB_KIND_LONG || whole == 0 || whole == 1;
        // All kinds are held as a double, which takes every 32-bit integer exactly.
        real = whole;
    }
    if (!number) {
        const char* wanted = kind == DB_KIND_DOUBLE ? "no finite number" : kind == DB_KIND_LONG ? "no whole number" : "not 0 or 1";
        // An earlier good entry of the same name is left as it was.
        addFault(line, "the value " + quoted(value) + " of " + quoted(name) + " is " + wanted);
        return;
    }
    long ofKind = 0;
    // The last entry of a name wins, together with its line. The same pass counts the kind's
    // entries, and the count is complete only when no match returned early.
    for (Entry& entry : m_entries) {
        if (entry.kind == kind && entry.name == name) {
            entry.value = real;
            entry.line = line;
            return;
        }
        ofKind += entry.kind == kind ? 1 : 0;
    }
    // The limit is per kind; a repeated name was handled above and still replaces its value when
    // the kind is full.
    if (ofKind >= kCapacity) {
        addFault(line, std::string("more than ") + std::to_string(kCapacity) + " <" + kindTag(kind) + "> entries, " +
                           quoted(name) + " is left out");
        return;
    }
    m_entries.push_back(Entry{kind, name, real, line});
}

const ControlVariableFile::Entry* ControlVariableFile::findEntry(std::int32_t kind, const ZelString& name) const
{
    for (const Entry& entry : m_entries) {
        if (entry.kind == kind && entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// When the file has no such entry, out is left alone, so a caller can put the default there first.
bool ControlVariableFile::getLong(const ZelString& name, std::int32_t& out) const
{
    const Entry* entry = findEntry(DB_KIND_LONG, name);
    if (entry != nullptr) {
        out = static_cast<std::int32_t>(entry->value);
    }
    return entry != nullptr;
}

bool ControlVariableFile::getDouble(const ZelString& name, double& out) const
{
    const Entry* entry = findEntry(DB_KIND_DOUBLE, name);
    if (entry != nullptr) {
        out = entry->value;
    }
    return entry != nullptr;
}

bool ControlVariableFile::getBool(const ZelString& name, bool& out) const
{
    const Entry* entry = findEntry(DB_KIND_BOOL, name);
    if (entry != nullptr) {
        out = entry->value != 0.0;
    }
    return entry != nullptr;
}

// A line recorded here also keeps an entry that starts on it out of the rewritten file. The faults
// have to be in before reportFaults(), which prints once only.
void ControlVariableFile::addFault(long line, const std::string& what)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    m_faults.add(line, what);
    m_faultedLines.push_back(line);
}

// With the mutex held, before the first rewrite: the entries read right and
// found right by the user go among those to write, unless their variable has
// been stored already.
void ControlVariableFile::keepEntriesRead()
{
    if (m_entriesKept) {
        return;
    }
    m_entriesKept = true;
    for (const Entry& entry : m_entries) {
        if (std::find(m_faultedLines.begin(), m_faultedLines.end(), entry.line) != m_faultedLines.end()) {
            continue;
        }
        switch (entry.kind) {
        case DB_KIND_LONG:
            // A value stored since the start is newer than the one read and must not be
            // overwritten: with 5 in the file, storeLong() puts in 8 before this runs, and 8
            // stays.
            if (!m_longs.contains(entry.name)) {
                m_longs.insert(entry.name, static_cast<std::int32_t>(entry.value));
            }
            break;
        case DB_KIND_DOUBLE:
            if (!m_doubles.contains(entry.name)) {
                m_doubles.insert(entry.name, entry.value);
            }
            break;
        default:
            if (!m_bools.contains(entry.name)) {
                m_bools.insert(entry.name, entry.value != 0.0);
            }
            break;
        }
    }
}

// For callers without the mutex; write() runs with it held and calls reportFaultsLocked().
void ControlVariableFile::reportFaults()
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    reportFaultsLocked();
}

void ControlVariableFile::reportFaultsLocked()
{
    if (m_reported) {
        return;
    }
    m_reported = true;
    if (!m_faults.any()) {
        return;
    }
    std::string reason;
    // The copy has to be made before the first rewrite, which keeps only the entries understood
    // and so would lose the faulty lines.
    const std::string copy = zel::hw::keepDamagedCopy(nativePathOf(m_info), reason);
    if (copy.empty()) {
        // From here on stores still fill the maps, but write() returns early.
        m_writable = false;
        printHook("%s: no copy of it can be kept (%s), so it is never rewritten; the variables it does not set "
                  "right keep their defaults\n",
                  m_faults.summary().c_str(), reason.c_str());
        return;
    }
    printHook("%s: it is kept as %s; the variables it does not set right keep their defaults\n",
              m_faults.summary().c_str(), copy.c_str());
}

void ControlVariableFile::storeLong(const ZelString& name, std::int32_t value)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    // Inserted before write(), which on its first run takes over the entries read only for names
    // not in the map yet.
    m_longs.insert(name, value);
    write();
}

void ControlVariableFile::storeDouble(const ZelString& name, double value)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    m_doubles.insert(name, value);
    write();
}

void ControlVariableFile::storeBool(const ZelString& name, bool value)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    m_bools.insert(name, value);
    write();
}

void ControlVariableFile::update(Observable& observable)
{
    // The file observes control variables only (ControlVariables::add), and
    // each kind has its own value type.
    auto& variable = static_cast<ControlVariable&>(observable);
    const ZelString name(variable.getName());
    switch (variable.getValueType()) {
    case DB_KIND_LONG:
        storeLong(name, static_cast<ControlLong&>(variable).getValue());
        break;
    case DB_KIND_BOOL:
        storeBool(name, static_cast<ControlBool&>(variable).getValue());
        break;
    case DB_KIND_DOUBLE:
        storeDouble(name, static_cast<ControlDouble&>(variable).getValue());
        break;
    default:
        break;
    }
}

// With the mutex held.
void ControlVariableFile::write()
{
    // The order matters: reporting decides whether the file may be rewritten, and the entries read
    // join the maps before anything is written, or variables not changed in this run would vanish
    // from the file.
    reportFaultsLocked();
    if (!m_writable) {
        return;
    }
    keepEntriesRead();
    {
        XMLFile xml(fileOf(m_temporary, m_osShell));
        if (!xml.openForWriting()) {
            // The values remain in the maps, so the next store tries again with all of them.
            return;
        }
        bool written = xml.writeStartTag("ControlVariables");
        for (long i = 0; i < m_longs.getCount(); ++i) {
            // The call stands before the test of written so that it runs even after a failure,
            // while one failure is remembered to the end.
            written = xml.writeStartTag("long") && written;
            written = xml.writeElement("name", m_longs.getKeyAt(i).c_str()) && written;
            written = xml.writeElement("value", longText(m_longs.getValueAt(i)).c_str()) && written;
            written = xml.writeEndTag("long") && written;
        }
        for (long i = 0; i < m_doubles.getCount(); ++i) {
            ZelString value;
            // Three decimals are kept: 0.12345 is written as 0.123 and read back so.
            value.format("%5.3lf", m_doubles.getValueAt(i));
            written = xml.writeStartTag("double") && written;
            written = xml.writeElement("name", m_doubles.getKeyAt(i).c_str()) && written;
            written = xml.writeElement("value", value.c_str()) && written;
            written = xml.writeEndTag("double") && written;
        }
        for (long i = 0; i < m_bools.getCount(); ++i) {
            written = xml.writeStartTag("bool") && written;
            written = xml.writeElement("name", m_bools.getKeyAt(i).c_str()) && written;
            written = xml.writeElement("value", m_bools.getValueAt(i) ? "1" : "0") && written;
            written = xml.writeEndTag("bool") && written;
        }
        written = xml.writeEndTag("ControlVariables") && written;
        // close() comes first so that it is called even after a failed write; its own failure
        // counts too. The old file is still untouched at this point.
        if (!xml.close() || !written) {
            FSH_deleteFile(m_temporary.getFullPath(false).c_str());
            return;
        }
    }
    // The complete new file replaces the old one in one step.
    const std::string from = FSH_getNativePath(m_temporary.getFullPath(false).c_str());
    const std::string to = FSH_getNativePath(m_info.getFullPath(false).c_str());
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        FSH_deleteFile(m_temporary.getFullPath(false).c_str());
    }
}
