// ControlVariables: the registry of the control variables. It keeps them by
// name and by item id, creates their database items, restores the
// persistent ones from the database once it runs, applies the values of the
// control-variable file and hands every change on to that file.
//
//     static ControlDouble maxSpeed("MaxDrillSpeed", 0.0, 50.0, 100.0);
//     ControlVariables::instance()->addVariable(&maxSpeed);
//     ControlVariables::instance()->applyFile();      // after registering
//
// Order at start-up: the rig simulation registers its variables, then
// applies the file; the start-up restores from the database once the
// database runs. A second variable of a name is a failed check (source
// "ControlVariables", line 42): the first one stays registered and nothing
// is made for the second. Both maps hold 200 variables. The registry does
// not own the variables; they live to the end of the program. Registration
// happens before the tasks run; the maps are only read afterwards.
#ifndef HELVIKBASE_CONTROLVARIABLES_H
#define HELVIKBASE_CONTROLVARIABLES_H

#include <cstdint>
#include <memory>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/ControlVariableFile.h"
#include "Hw/OsShell.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"

class ControlVariables {
public:
    static constexpr long kCapacity = 200;

    // The program's registry, created on first use under the singleton
    // lock; its file is read then.
    static ControlVariables* instance();
    // A registry over the file of the disks the OS shell names (not owned;
    // null: the process-wide one).
    explicit ControlVariables(zel::hw::IOsShell* osShell);
    ControlVariables(const ControlVariables&) = delete;
    ControlVariables& operator=(const ControlVariables&) = delete;

    // Memory type of the variable's database item: 0 or 2 keep the value
    // across restarts (restored by restoreFromDatabase), 1 does not.
    void add(ControlVariable* variable, std::int32_t memoryType);
    void addVariable(ControlVariable* variable) { add(variable, 1); }
    bool find(const ZelString& name, ControlVariable*& variable) const;
    // Replaces the list's contents with every variable, ascending by name.
    bool getAll(ZelList<ControlVariable*>& list) const;

    // Sets each persistent variable from its database item, once.
    void restoreFromDatabase();
    // Sets each variable that the file holds a value of its kind for,
    // within the variable's limits, and keeps that value in the file; an
    // entry of no variable, of another kind or outside the limits is a fault
    // of the file, and the faults are said (ControlVariableFile) before
    // anything is written. Called before any variable changes.
    void applyFile();

    ControlVariableFile& getFile() { return *m_file; }

private:
    ControlVariables();

    std::unique_ptr<ControlVariableFile> m_file;
    ZelMap<std::int32_t, ControlVariable*> m_byId;
    ZelMap<ZelString, ControlVariable*> m_byName;
    ZelList<ControlVariable*> m_restore;

    template <class T>
    friend class Singleton;
};

#endif
