/*
 * Tracks each guard's input, conditions and enabling, and turns their changes into onGuardChanged
 * calls and event reports. Orders come in through handleOrder, which flips the input bit at once
 * but only starts the delay when an enable item goes off. checkGuards has to be called repeatedly:
 * it moves the condition bit and disables the guards whose delay has run out. Both work on the
 * same table entries, so what one leaves in state and enabled decides what the other reports.
 */
#include "Alloc/GuardTable.h"

#include "Base/eventreport/EventReporting.h"
#include "Hw/os_shell_time.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

bool readOrderByType(const DbParamOrder& order, std::int32_t type)
{
    switch (type) {
    case DB_KIND_LONG: return order.getLong() != 0;
    // A negative float reads off, whereas a negative long reads on.
    case DB_KIND_FLOAT: return order.getFloat() > 1e-15;
    case DB_KIND_BOOL: return order.getBool();
    default: return false;
    }
}

} // namespace

GuardTable::GuardTable(ZelStopWatch::TickSource ticks)
    : m_ticks(ticks != nullptr ? ticks : OSH_getTickCount), m_guards(kMaxGuards)
{
}

void GuardTable::init(const ProcessIdent& process)
{
    m_process = process;
    // This covers the guards in the table at the time of the call, so they are added before init.
    for (long i = 0; i < m_guards.getCount(); ++i) {
        const GuardTableItem& guard = m_guards.getValueAt(i);
        m_db.subscribe(DataBaseIdent::own(guard.guardItem), process, false, true);
        if (guard.enableItem != -1) {
            m_db.subscribe(DataBaseIdent::own(guard.enableItem), process, false, true);
        }
    }
}

void GuardTable::onGuardChanged(const GuardTableItem&, bool) {}

void GuardTable::addGuard(const GuardTableItem& item)
{
    const bool known = m_guards.contains(item.guardItem);
    // A full table still accepts a known item, because replacing it takes no new place.
    if (!known && m_guardCount >= kMaxGuards) {
        DebugInfo::reportAssert("GuardTable", 503);
        return;
    }
    GuardTableItem stored = item;
    // The copied timer gives way to one on the table's tick source. State, enabled flag and
    // dependencies come from the item, so a replacement drops what was tracked for the old guard.
    stored.enableTimer = ZelStopWatch(m_ticks);
    stored.guardItemType = m_db.getType(DataBaseIdent::own(item.guardItem));
    if (item.enableItem != -1) {
        stored.enableItemType = m_db.getType(DataBaseIdent::own(item.enableItem));
    }
    m_guards.insert(item.guardItem, stored);
    if (!known) {
        ++m_guardCount;
    }
}

const GuardTableItem* GuardTable::findGuard(std::int32_t guardItem) const
{
    return m_guards.findValue(guardItem);
}

void GuardTable::report(const GuardTableItem& guard, bool state)
{
    // On other modules only the event is held back; states and onGuardChanged work the same there.
    if (currentModuleIndex() == 0 && guard.eventId != kNoEvent) {
        zel::eventreport::reportEventState(guard.eventId, state);
    }
}

// The input bit follows the input. While the guard is enabled each change is
// reported, and told to the guard's users while the conditions are not met.
void GuardTable::updateState(GuardTableItem& guard, bool input)
{
    if (guard.state < 0 || guard.state > 3 || ((guard.state & 1) != 0) == input) {
        return;
    }
    // Input going on turns 0 into 1, which tells the users and raises the event, but 2 into 3,
    // which only raises the event. A disabled guard flips its bit silently.
    guard.state ^= 1;
    if (guard.enabled) {
        if ((guard.state & 2) == 0) {
            onGuardChanged(guard, input);
        }
        report(guard, input);
    }
}

bool GuardTable::handleOrder(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    bool handled = false;
    // The loop does not stop at a match, since several guards may share one enable item.
    for (long i = 0; i < m_guards.getCount(); ++i) {
        GuardTableItem& guard = m_guards.getValueAt(i);
        if (id == guard.guardItem) {
            updateState(guard, readOrderByType(order, guard.guardItemType));
            handled = true;
        }
        if (guard.enableItem != -1 && id == guard.enableItem) {
            if (readOrderByType(order, guard.enableItemType)) {
                // Stopping the delay means that an enable item off for only 300 ms never disables
                // the guard.
                guard.enableTimer.stop();
                guard.enableTimerRunning = false;
                if (!guard.enabled) {
                    guard.enabled = true;
                    // A guard disabled in state 1 whose input then went off silently is now in 0
                    // with its event still raised, so it is cleared here. In state 1 nothing is
                    // sent, because the guard stays active.
                    if (guard.state == 0 || guard.state == 2) {
                        onGuardChanged(guard, false);
                        report(guard, false);
                    } else if (guard.state == 3) {
                        onGuardChanged(guard, false);
                    }
                }
            } else if (guard.enabled) {
                guard.enableTimer.startWithTimeout(kEnableDelayMs, true);
                guard.enableTimerRunning = true;
            }
            handled = true;
        }
    }
    return handled;
}

bool GuardTable::conditionsMet(const GuardTableItem& guard) const
{
    if (m_ignoreGuards) {
        return true;
    }
    // A guard without dependencies meets its conditions only while guards are ignored.
    if (guard.dependencies.isEmpty()) {
        return false;
    }
    for (std::int32_t dependency : guard.dependencies) {
        const GuardTableItem* other = m_guards.findValue(dependency);
        if (other == nullptr || !other->enabled || other->dependencyStatus != 1) {
            return false;
        }
    }
    return true;
}

void GuardTable::checkGuards()
{
    bool ok = false;
    m_ignoreGuards = m_db.getBool(DataBaseIdent::own(DBI_COMMON_IGNORE_GUARDS), ok);
    for (long i = 0; i < m_guards.getCount(); ++i) {
        GuardTableItem& guard = m_guards.getValueAt(i);
        if (conditionsMet(guard)) {
            // With the input off, moving between 0 and 2 is silent. From 1 to 3 the users are told
            // the guard is inactive, yet its event stays raised, as the input is still on.
            if (guard.state == 0) {
                guard.state = 2;
            } else if (guard.state == 1) {
                guard.state = 3;
                if (guard.enabled) {
                    onGuardChanged(guard, false);
                }
            }
        } else if (guard.state == 2) {
            guard.state = 0;
        } else if (guard.state == 3) {
            guard.state = 1;
            if (guard.enabled) {
                onGuardChanged(guard, true);
            }
        }
        // The delay is checked after the conditions, so it sees the state of this pass.
        if (guard.enableTimerRunning && guard.enableTimer.isExpired()) {
            guard.enableTimer.stop();
            guard.enableTimerRunning = false;
            if (guard.enabled) {
                guard.enabled = false;
                onGuardChanged(guard, true);
                // In states 1 and 3 the input going on has already raised the event, so only a
                // guard with its input off raises it here.
                if (guard.state == 0 || guard.state == 2) {
                    report(guard, true);
                }
            }
        }
    }
}
