// The master of a sync group for the tests of sync processes: a process of
// its own whose mailbox takes the registrations and ready mails of the
// group, and which pulses the group through whole cycles.
//
//     auto* master = new rb::test::SyncGroupMaster(0);
//     auto* process = new SomeSyncProcess(..., true);
//     process->resume();
//     ASSERT_TRUE(master->awaitRegistration());
//     master->start();
//     ASSERT_TRUE(master->cycle());   // sync, then post-run
//
// One master a group and test program; it lives to the end of the program.
#ifndef DRILLTEST_SYNCGROUPMASTER_H
#define DRILLTEST_SYNCGROUPMASTER_H

#include <cstdint>

#include "ZelGeneral/process/ZelProcess.h"

namespace rb::test {

class SyncGroupMaster : public ZelProcess {
public:
    // Sets the group up with this master.
    explicit SyncGroupMaster(std::int32_t group);
    void run() override {}

    // Waits (5 s at most) for the registration of one process.
    bool awaitRegistration();
    void start();
    // One cycle of the group with one process: the sync pulse until its
    // ready mail comes, then the post-run pulse until that ready mail
    // comes. False when one of them never came.
    bool cycle();

private:
    // Waits up to the time for a mail of that id, dropping others.
    bool awaitMail(std::int32_t messageId, std::uint32_t milliseconds);
    bool pulseUntil(bool postRun, std::int32_t messageId);

    std::int32_t m_group;
};

} // namespace rb::test

#endif
