#include "DrillTest/SyncGroupMaster.h"

#include "DrillTest/TestContexts.h"
#include "ZelGeneral/mail/SyncMails.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/sync/SyncProcess.h"

namespace rb::test {

namespace {

// A pulse wakes only a process that waits: it is repeated this often, with
// this wait for the answer, before the cycle counts as failed (5 s). The
// process goes back to waiting just after its ready mail, so the pulse
// sent on that mail is mostly lost: a short wait, not 25 ms in each phase.
constexpr int kSyncMasterPulses = 2500;
constexpr std::uint32_t kSyncMasterPulseWaitMs = 2;

} // namespace

SyncGroupMaster::SyncGroupMaster(std::int32_t group)
    : ZelProcess(TestContexts::freshProcessId(), ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{50}},
                 "SyncGroupMaster", nullptr, true),
      m_group(group)
{
    SyncProcess::setupSyncGroup(getProcessIdent(), m_group);
}

bool SyncGroupMaster::awaitRegistration()
{
    return awaitMail(SyncRegisterMail::kMessageId, 5000);
}

void SyncGroupMaster::start()
{
    SyncProcess::startSync(m_group);
}

bool SyncGroupMaster::cycle()
{
    return pulseUntil(false, SyncReadyMail::kMessageId) && pulseUntil(true, PostRunReadyMail::kMessageId);
}

bool SyncGroupMaster::awaitMail(std::int32_t messageId, std::uint32_t milliseconds)
{
    ZelMail mail;
    while (receiveTimeout(mail, milliseconds)) {
        if (mail.getMsgId() == messageId) {
            return true;
        }
    }
    return false;
}

bool SyncGroupMaster::pulseUntil(bool postRun, std::int32_t messageId)
{
    for (int i = 0; i < kSyncMasterPulses; ++i) {
        if (postRun) {
            SyncProcess::triggerPostRunSync(m_group);
        } else {
            SyncProcess::triggerSync(m_group);
        }
        if (awaitMail(messageId, kSyncMasterPulseWaitMs)) {
            return true;
        }
    }
    return false;
}

} // namespace rb::test
