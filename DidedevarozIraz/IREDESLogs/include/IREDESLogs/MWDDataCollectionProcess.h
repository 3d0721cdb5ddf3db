// rb::MWDDataCollectionProcess: the measure-while-drilling collection, a
// sync process of group 0 (priority 39, stack 16384, 200 mails,
// "MWDDataCollectionProcess_A"). At each sync event it serves its mailbox
// and, while DBI_RB_MWD_ACTIVE is set, ticks its MWDFsm:
//
//     32      StartStopLoggingHoleMail: a last-sample marker when the
//             pending log flag is set
//     34      BreakInProgressMail false: a last-sample marker
//     -32734  AbortOrder: answered with an AbortReport of its status (event
//             -100000); abort stops, recover restarts the collection, when
//             the order comes from the controlling process
//     -20     DbParamOrder: the settings; DBI_RB_MWD_ACTIVE switches the
//             machine and is reported as EV_MWD_ACTIVE
//     others  a failed check, dropped
//
// Samples go as MWDMail to the first receiver and, with the send-to-second
// flag (a CCI unit), to the second; without it DBI_MWD_DESTINATION is set
// to 0 at construction.
#ifndef IREDESLOGS_MWDDATACOLLECTIONPROCESS_H
#define IREDESLOGS_MWDDATACOLLECTIONPROCESS_H

#include <cstdint>
#include <memory>

#include "IREDESLogs/MWDFsm.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/sync/SyncProcess.h"

namespace rb {

class IEventReport;

class MWDDataCollectionProcess : public SyncProcess {
public:
    static constexpr std::int32_t kProcessId = 49;
    static constexpr std::int32_t kControllingProcessId = -136;
    static constexpr std::int32_t kFirstReceiver = 50;
    static constexpr std::int32_t kSecondReceiver = 51;
    static constexpr ProcessSetup kSetup{TaskPriority::kMWDDataCollectionProcess, StackSize{16384}, MailboxSize{200}};
    static constexpr std::int32_t kAbortReportEventId = -100000;

    // Null report or logger throw AssertNotNullFailure
    // "MWDDataCollectionProcess::m_pEventReport" or
    // "MWDDataCollectionActions::m_pDebugLogger".
    MWDDataCollectionProcess(IEventReport* eventReport, ruDedu::tools::IDebugLogger* logger, std::int32_t processId,
                             std::int32_t controllingProcessId, std::int32_t firstReceiver, std::int32_t secondReceiver,
                             bool sendToSecond, bool startLater = false, ZelStopWatch::TickSource ticks = nullptr,
                             zel::time::ILocalClock* clock = nullptr, IMWDValueSource* values = nullptr);
    ~MWDDataCollectionProcess() override;

    void subscribeItems();
    // Serves every waiting mail without waiting.
    void handleMails();
    void handleOrder(const DbParamOrder& order);
    // One sync cycle: the mails, then the tick while active.
    void cycle();
    MWDFsm& getFsm() { return *m_fsm; }

protected:
    void onStart() override { subscribeItems(); }
    void onSync() override { cycle(); }

private:
    void answerAbortOrder(ZelMail& mail);

    IEventReport* m_pEventReport;
    bool m_active = false;
    std::unique_ptr<MWDFsm> m_fsm;
};

} // namespace rb

#endif
