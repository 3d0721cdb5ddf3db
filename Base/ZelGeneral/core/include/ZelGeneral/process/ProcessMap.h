// ProcessMap: the system-wide table of processes. For every process id it
// tells which module type runs the process, its name and its logical number.
// Every module runs the same table, so an ident plus the map answers where a
// process lives: the mail server asks whether a receiver is local, the mail
// forwarding asks for the receiver's module.
//
//     ProcessMap::instance()->add(ProcessMapEntry(17, 1, "Main", 4));
//     std::int32_t id = ProcessMap::instance()->getLocalProcessId(4);
//
// Filled during start-up, mostly before the processes run; a lock of its
// own keeps an entry added while tasks look processes up whole. Entries are
// never removed or moved, so a name answered stays valid. Misuse is a failed check and the answers given
// below.
#ifndef ZELGENERAL_PROCESS_PROCESSMAP_H
#define ZELGENERAL_PROCESS_PROCESSMAP_H

#include <cstdint>
#include <mutex>
#include <vector>

#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMapEntry.h"

class ZelText;

class IfaceProcessMap {
public:
    virtual ~IfaceProcessMap();
    // "%d %d %d %s" (process id, module type, logical number, name) per
    // entry in key order; false at the first line that cannot be written.
    virtual bool dump(ZelText& text) const = 0;
    // The same lines through the print hook.
    virtual void print() const = 0;
    // The logical process on the module with that number.
    virtual ProcessIdent getProcessIdent(std::int32_t logicalNumber, std::int32_t moduleNumber) const = 0;
    // -2 when none; -3 (failed check) for logical number -1.
    virtual std::int32_t getProcessId(std::int32_t logicalNumber, std::int32_t moduleType) const = 0;
    // -1 when none; process id -3 is a failed check.
    virtual std::int32_t getLogicalNumber(std::int32_t processId) const = 0;
    virtual std::int32_t getLocalProcessId(std::int32_t logicalNumber) const = 0;
    // "NoName" when the id is not in the map.
    virtual const ZelString& getProcessName(const ProcessIdent& ident) const = 0;
    // -1 when the process id is not in the map.
    virtual std::int32_t getModuleNumber(const ProcessIdent& ident) const = 0;
    virtual std::int32_t countLocalProcesses() const = 0;
    // Own module index, known id, own module type.
    virtual bool isLocalProcess(std::int32_t processId, std::int32_t moduleIndex) const = 0;
    // Known id and a module index from -2 to 7.
    virtual bool isKnownProcess(std::int32_t processId, std::int32_t moduleIndex) const = 0;
    // A known id or a full map (256) is a failed check and changes nothing.
    virtual void add(const ProcessMapEntry& entry) = 0;
};

class ProcessMap : public IfaceProcessMap {
public:
    static constexpr long kCapacity = 256;

    // The program's map, created on first use.
    static ProcessMap* instance();

    ProcessMap();
    ProcessMap(const ProcessMap&) = delete;
    ProcessMap& operator=(const ProcessMap&) = delete;

    bool dump(ZelText& text) const override;
    void print() const override;
    ProcessIdent getProcessIdent(std::int32_t logicalNumber, std::int32_t moduleNumber) const override;
    std::int32_t getProcessId(std::int32_t logicalNumber, std::int32_t moduleType) const override;
    std::int32_t getLogicalNumber(std::int32_t processId) const override;
    std::int32_t getLocalProcessId(std::int32_t logicalNumber) const override;
    const ZelString& getProcessName(const ProcessIdent& ident) const override;
    std::int32_t getModuleNumber(const ProcessIdent& ident) const override;
    std::int32_t countLocalProcesses() const override;
    bool isLocalProcess(std::int32_t processId, std::int32_t moduleIndex) const override;
    bool isKnownProcess(std::int32_t processId, std::int32_t moduleIndex) const override;
    void add(const ProcessMapEntry& entry) override;

private:
    ZelString line(long position) const;
    // Every entry's line, in key order.
    std::vector<ZelString> lines() const;

    ZelMap<std::int32_t, ProcessMapEntry> m_entries;
    mutable std::mutex m_lock;
};

#endif
