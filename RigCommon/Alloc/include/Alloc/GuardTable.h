// GuardTable: keeps one event report per guard in step with the guard's
// input item. A guard may have an enable item: while it is off for more
// than 500 ms the guard is disabled (its event raised when the input is
// off), and enabling it again clears that. The table holds at most 30
// distinct guards, keyed by their input item; adding a guard of an existing
// item replaces it.
//
// A guard's state is its input (low bit) and its conditions (high bit):
//     0 input off, conditions not met     1 input on, conditions not met
//     2 input off, conditions met         3 input on, conditions met
// Conditions are met while DBI_COMMON_IGNORE_GUARDS is true, or when every
// dependency names an enabled guard of dependency status 1. Values read as
// on: a long not 0, a float above 1e-15, a bool true; an item the database
// does not know reads off. Events are raised on the input going on and
// cleared on it going off (state 1 only while enabled), and reported only
// on the module of index 0.
#ifndef ALLOC_GUARDTABLE_H
#define ALLOC_GUARDTABLE_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

struct GuardTableItem {
    GuardTableItem() : GuardTableItem(-1, -100000, -1) {}
    GuardTableItem(std::int32_t guardItem, std::int32_t eventId, std::int32_t enableItem)
        : guardItem(guardItem), enableItem(enableItem), eventId(eventId)
    {
    }

    std::int32_t guardItem;
    std::int32_t guardItemType = 0;
    std::int32_t enableItem;
    std::int32_t enableItemType = 0;
    std::int32_t state = 0;
    std::int32_t dependencyStatus = 0;
    std::int32_t eventId;
    ZelList<std::int32_t> dependencies;
    bool enabled = true;
    ZelStopWatch enableTimer;
    bool enableTimerRunning = false;
};

class GuardTable {
public:
    static constexpr long kMaxGuards = 30;
    static constexpr std::int32_t kEnableDelayMs = 500;
    static constexpr std::int32_t kNoEvent = -100000;

    // A null tick source is the system's tick count.
    explicit GuardTable(ZelStopWatch::TickSource ticks = nullptr);
    virtual ~GuardTable() = default;
    GuardTable(const GuardTable&) = delete;
    GuardTable& operator=(const GuardTable&) = delete;

    // Subscribes the process to every guard and enable item.
    virtual void init(const ProcessIdent& process);
    virtual void onGuardChanged(const GuardTableItem& guard, bool active);

    void addGuard(const GuardTableItem& item);
    // True when the order is for a guard or an enable item.
    bool handleOrder(const DbParamOrder& order);
    void checkGuards();

    long getGuardCount() const { return m_guardCount; }
    // The guard of the input item; null when none.
    const GuardTableItem* findGuard(std::int32_t guardItem) const;
    bool isIgnoringGuards() const { return m_ignoreGuards; }

private:
    void updateState(GuardTableItem& guard, bool input);
    void report(const GuardTableItem& guard, bool state);
    bool conditionsMet(const GuardTableItem& guard) const;

    ProcessIdent m_process;
    ZelStopWatch::TickSource m_ticks;
    ZelMap<long, GuardTableItem> m_guards;
    DataBaseAccess m_db;
    long m_guardCount = 0;
    bool m_ignoreGuards = false;
};

#endif
