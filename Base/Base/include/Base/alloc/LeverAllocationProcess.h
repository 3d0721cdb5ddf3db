// LeverAllocationProcess: routes the operators' lever signals to the
// machine items they drive, for whichever operator holds this boom. Each
// connection says: while operator k holds the boom, copy every change of
// the source element into the target element.
//
// The process watches the boom's allocation item (DBI_ALLOC_BY_OP_NO, own
// unit, written by the operator control process). When the holder changes,
// the list of the previous holder is released first (its targets set to
// zero, its sources no longer watched); then the new holder's list, if it
// has one, becomes live: its targets are set to zero and its sources
// watched. So the machine never keeps a command of an operator who no
// longer holds the boom. -2 is "no operator".
//
// Forwarding follows the kind of the changed source (long, float, bool);
// targets are zeroed by their own kind. Other kinds, and other mails than
// DbParamOrder, are failed checks. At most 8 operators have connections
// (more: a failed check of the map; those are never made live).
#ifndef BASE_ALLOC_LEVERALLOCATIONPROCESS_H
#define BASE_ALLOC_LEVERALLOCATIONPROCESS_H

#include <atomic>
#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/process/ZelProcess.h"

class DbParamOrder;
class ZelDataBase;
class ZelMail;

struct LeverAllocationConnection {
    LeverAllocationConnection() : target(DataBaseIdent::own(-1)), allocation(-2), source(DataBaseIdent::own(-1)) {}
    LeverAllocationConnection(const DataBaseIdent& targetKey, std::int32_t operatorNumber,
                              const DataBaseIdent& sourceKey)
        : target(targetKey), allocation(operatorNumber), source(sourceKey)
    {
    }

    DataBaseIdent target;
    std::int32_t allocation;
    DataBaseIdent source;
};

typedef ZelList<LeverAllocationConnection> LeverAllocationConnectionList;

class LeverAllocationProcess : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = -98;
    static constexpr ProcessSetup kSetup{TaskPriority::kLeverAllocationProcess, StackSize{16384}, MailboxSize{200}};
    static constexpr std::int32_t kNoOperator = -2;
    static constexpr long kOperators = 8;

    // The connections are copied, grouped by operator in list order. The
    // database null: the program's.
    LeverAllocationProcess(std::int32_t instance, const LeverAllocationConnectionList& connections,
                           std::int32_t allocationItemId, ZelDataBase* database = nullptr,
                           std::int32_t processId = kProcessId);

    void run() override;

    // The holder last seen (-2 none); any thread.
    std::int32_t getAllocation() const { return m_allocation.load(); }

private:
    void handle(ZelMail& mail);
    void changeAllocation(std::int32_t allocation);
    void release();
    void forward(const DbParamOrder& order);
    void zeroTargets(const LeverAllocationConnectionList& list);

    ZelMap<long, LeverAllocationConnectionList> m_lists;
    std::atomic<std::int32_t> m_allocation;
    const LeverAllocationConnectionList* m_current;
    DataBaseIdent m_allocationItem;
    ZelDataBase* m_database;
};

#endif
