// ControlVariableFile: "CONTROLVARIABLES.XML" on disk 2, where the control
// variables keep their last values across restarts. It reads the file once
// at construction, answers the values read by name, observes the registered
// variables and rewrites the whole file whenever one of them is stored or
// changes. A rewrite holds every variable stored since the start and every
// entry read right that its user found no fault in, unchanged until its
// variable is stored: a start that ends half way through loses nothing.
//
// The file, one element a line, CR LF, no indentation:
//
//     <ControlVariables>
//     <long>                        for each stored long, ascending names
//     <name>Length</name>
//     <value>12</value>
//     </long>
//     <double> ... <value>2.250</value> </double>    "%5.3lf"
//     <bool> ... <value>1</value> </bool>            0 or 1
//     </ControlVariables>
//
// Reading takes exactly this form (blank lines, blanks around a line and
// comment lines "<!-- ... -->", also over several lines, allowed): a line that is no part of it, an entry without its name or
// value or not closed before the next, a value that is no finite number of
// its kind (a whole number for a long, 0 or 1 for a bool), more than 200
// names of a kind and a file cut off before its end tag are faults of the
// file; the entries read right are kept (the last of a repeated name), the
// rest left out. A file that is there but cannot be opened is a fault too.
// The user of the file adds the faults it finds in the entries (an unknown
// name, a value outside its variable's limits) before anything is written.
//
// The faults are said once, in one line that names the file, the fault of
// its first line and their count (FileFaults) (reportFaults, or the first rewrite at the latest),
// and the file as it was is kept as a copy beside it ("...XML.damaged",
// see keepDamagedCopy) before it is rewritten; when no copy can be made the
// file is never rewritten. A rewrite goes to a temporary file beside it
// that then replaces the file, so a crash never leaves a truncated file; a
// disk that cannot be written keeps the old file and loses nothing else.
// Stores from any thread are written one after the other (the mutex
// "ControlVariableFile").
#ifndef HELVIKBASE_CONTROLVARIABLEFILE_H
#define HELVIKBASE_CONTROLVARIABLEFILE_H

#include <cstdint>
#include <string>
#include <vector>

#include "HelvikBase/Observer.h"
#include "Hw/OsShell.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/FileFaults.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class ControlVariableFile : public Observer {
public:
    static constexpr long kCapacity = 200;
    static constexpr const char* kFileName = "CONTROLVARIABLES.XML";

    // An entry read right: its kind (DB_KIND_LONG, DB_KIND_DOUBLE or
    // DB_KIND_BOOL), name, value (a bool's 0 or 1) and the line of its
    // start tag.
    struct Entry {
        std::int32_t kind;
        ZelString name;
        double value;
        long line;
    };

    // The OS shell (not owned; null: the process-wide one) names the disks.
    explicit ControlVariableFile(zel::hw::IOsShell* osShell = nullptr);
    ControlVariableFile(const ControlVariableFile&) = delete;
    ControlVariableFile& operator=(const ControlVariableFile&) = delete;

    // The values read at construction.
    bool getLong(const ZelString& name, std::int32_t& out) const;
    bool getDouble(const ZelString& name, double& out) const;
    bool getBool(const ZelString& name, bool& out) const;
    // Every entry read, in the order of the file.
    const std::vector<Entry>& getEntries() const { return m_entries; }

    // "long", "double" or "bool".
    static const char* kindTag(std::int32_t kind);
    // The text as a fault quotes it (FileFaults::quoted).
    static std::string quoted(const ZelString& text);

    // A fault its user found in the entry of the line; that entry is left
    // out of the rewrites.
    void addFault(long line, const std::string& what);
    // Says the faults found (nothing when there are none) and keeps the
    // copy of the file; once.
    void reportFaults();

    // Enter or replace the value among those to write, and rewrite the file.
    void storeLong(const ZelString& name, std::int32_t value);
    void storeDouble(const ZelString& name, double value);
    void storeBool(const ZelString& name, bool value);

    // A control variable changed: stores its value by its kind.
    void update(Observable& observable) override;

private:
    void read();
    void readEntry(std::int32_t kind, long line, const ZelString& name, const ZelString& value);
    const Entry* findEntry(std::int32_t kind, const ZelString& name) const;
    // With the mutex held.
    void reportFaultsLocked();
    void keepEntriesRead();
    void write();

    std::vector<Entry> m_entries;
    FileFaults m_faults;
    std::vector<long> m_faultedLines;
    bool m_entriesKept = false;
    bool m_reported = false;
    bool m_writable = true;
    ZelMutex m_mutex;
    zel::hw::IOsShell* m_osShell;
    ZelFileInfo m_info;
    ZelFileInfo m_temporary;
    ZelMap<ZelString, std::int32_t> m_longs;
    ZelMap<ZelString, double> m_doubles;
    ZelMap<ZelString, bool> m_bools;
};

#endif
