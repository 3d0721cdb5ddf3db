// ControlVariableFile: "CONTROLVARIABLES.XML" on disk 2, where the control
// variables keep their last values across restarts. It reads the file once
// at construction, answers the values read by name, observes the registered
// variables and rewrites the whole file whenever one of them is stored or
// changes, so the file holds exactly the variables loaded or changed since
// the start.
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
// Reading makes one pass per kind (long, double, bool): each start tag of
// the kind is followed by the next name and value elements; a value that
// does not parse, entries of another kind and text outside elements are
// ignored; a missing or unreadable file gives nothing. Each kind holds 200
// names (a full map is the container's failed check; the entry is not
// stored). A rewrite goes to a temporary file beside it that then replaces
// the file, so a crash never leaves a truncated file; a disk that cannot be
// written keeps the old file and loses nothing else. Stores from any thread
// are written one after the other (the mutex "ControlVariableFile").
#ifndef HELVIKBASE_CONTROLVARIABLEFILE_H
#define HELVIKBASE_CONTROLVARIABLEFILE_H

#include <cstdint>

#include "HelvikBase/Observer.h"
#include "Hw/OsShell.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class ControlVariableFile : public Observer {
public:
    static constexpr long kCapacity = 200;
    static constexpr const char* kFileName = "CONTROLVARIABLES.XML";

    // The OS shell (not owned; null: the process-wide one) names the disks.
    explicit ControlVariableFile(zel::hw::IOsShell* osShell = nullptr);
    ControlVariableFile(const ControlVariableFile&) = delete;
    ControlVariableFile& operator=(const ControlVariableFile&) = delete;

    // The values read at construction.
    bool getLong(const ZelString& name, std::int32_t& out) const;
    bool getDouble(const ZelString& name, double& out) const;
    bool getBool(const ZelString& name, bool& out) const;

    // Enter or replace the value among those to write, and rewrite the file.
    void storeLong(const ZelString& name, std::int32_t value);
    void storeDouble(const ZelString& name, double value);
    void storeBool(const ZelString& name, bool value);

    // A control variable changed: stores its value by its kind.
    void update(Observable& observable) override;

private:
    void read();
    void write();

    ZelMap<ZelString, std::int32_t> m_readLongs;
    ZelMap<ZelString, double> m_readDoubles;
    ZelMap<ZelString, bool> m_readBools;
    ZelMutex m_mutex;
    zel::hw::IOsShell* m_osShell;
    ZelFileInfo m_info;
    ZelFileInfo m_temporary;
    ZelMap<ZelString, std::int32_t> m_longs;
    ZelMap<ZelString, double> m_doubles;
    ZelMap<ZelString, bool> m_bools;
};

#endif
