// OpControlProcess: decides which operator holds each active boom, its
// main allocation and its options 1 and 2, from the operators' AllocMails,
// and publishes the holders in DBI_ALLOC_BY_OP_NO (-29),
// DBI_OPT_1_ALLOC_BY_OP_NO (-30) and DBI_OPT_2_ALLOC_BY_OP_NO (-31), each
// boom unit's own instance of the item. A holder is an operator number
// 0..7, -2 free.
//
// Taking (allocate set) an allocation that is free, or held with the
// take-over flag: the previous holder loses it, and the operator's own
// allocation elsewhere (the first in main, option 1, option 2 order) is
// freed, since an operator holds one allocation at a time. When something
// was freed, the freed state is published first and the new holder 250 ms
// later (the sleep runs on the given OS shell), so the readers see two
// steps. Giving up frees an allocation the operator holds. Every mail ends
// with a publication.
//
// Only this process writes the items: a change that does not match the
// tables (read back from the database) is a failed check, and the tables
// are published again so the items show the true holders. Other mails, an
// unknown kind (the mail is dropped) and operator numbers outside 0..7 are
// failed checks; a boom that is not active changes nothing.
#ifndef BASE_ALLOC_OPCONTROLPROCESS_H
#define BASE_ALLOC_OPCONTROLPROCESS_H

#include <cstdint>

#include "Base/items/BaseDbTable.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/process/ZelProcess.h"

class AllocMail;
class DbParamOrder;
class ISystemConfiguration;
class ZelDataBase;
class ZelMail;

namespace zel::hw {
class IOsShell;
} // namespace zel::hw

class OpControlProcess : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = -12;
    static constexpr ProcessSetup kSetup{TaskPriority::kOpControlProcess, StackSize{16384}, MailboxSize{100}};
    static constexpr std::int32_t kFree = -2;
    static constexpr std::uint32_t kStepMs = 250;
    static constexpr std::int32_t kItems[3] = {BaseDbTable::DBI_ALLOC_BY_OP_NO, BaseDbTable::DBI_OPT_1_ALLOC_BY_OP_NO,
                                               BaseDbTable::DBI_OPT_2_ALLOC_BY_OP_NO};

    // The active boom units come from the configuration (null: the
    // program's). OS shell null: the program's; database null: the
    // program's. None is owned.
    explicit OpControlProcess(std::int32_t processId = kProcessId, const ISystemConfiguration* configuration = nullptr,
                              zel::hw::IOsShell* osShell = nullptr, ZelDataBase* database = nullptr);

    void run() override;

private:
    void handleAlloc(const AllocMail& mail);
    void handleChange(const DbParamOrder& order);
    void publish();
    bool freeHeldBy(std::int32_t operatorNumber);

    ZelList<std::int32_t> m_booms;
    ZelMap<long, std::int32_t> m_tables[3];
    zel::hw::IOsShell& m_osShell;
    ZelDataBase* m_database;
};

#endif
