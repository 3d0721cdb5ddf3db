// HvkProcess: the process (10032, priority 10, "HvkProcess") that carries
// out the HVK requests on the simulator: it lists the simulated signals of
// the nets, reads and sets their values, locks simulated inputs against the
// rig simulation, sets the diagnostic flags of simulated outputs, connects
// and disconnects simulated modules, sets control variables, answers the
// status request from the ready flag, and while sync is on mails a sync
// notification (5031) to the server for every Nth counted CAN SYNC.
//
// Mails served (each request gets exactly one answer, to the server):
//     5001  client connected (1) / lost (2: sync off)          no answer
//           ("Client found!!" and "Client lost", each at most once a
//           second with the count of the rest, see SummarisedLine)
//     5002  status               5013 HvkRespMsg B0, 0x20 ready / 0x21
//     5003  signal list          5014 HvkGenRespMsg, entries
//     5007  lock inputs          5018 code
//     5008  signal information   5019, entries
//     5009  signal values        5020, entries
//     5010  set values           5021 code
//     5011  configuration text   5022 (code 6 and the line count, or
//                                failed with 173 when there is none)
//     5012  transmit sync        5026 one bool, sync on
//     5032  diagnostic flags     5033 code
//     5034  connect modules      5035 code
// any other mail is a failed check and gets no answer.
//
// The signals are served by the process's HvkSignalTable.
//
// A counted SYNC: a SYNC noticed more than 40 ms ago (on the tick source);
// SYNCs that come meanwhile count as one more. Frequency N notifies every
// Nth counted SYNC (0: every 256th).
//
// The lists, the boom count and the configuration text are taken when the
// run starts; items added later are not served.
#ifndef HELVIKBASE_HVKPROCESS_H
#define HELVIKBASE_HVKPROCESS_H

#include <cstdint>

#include "HelvikBase/HvkMessages.h"
#include "HelvikBase/HvkSignalTable.h"
#include "Hw/SummarisedLine.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/process/ZelProcess.h"

class HvkCanSyncProvider;
class ZelMail;

class HvkProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kHvkProcess, StackSize{131072}, MailboxSize{100}};
    static constexpr std::int32_t kSyncDelayMs = 40;

    // Created held (it starts with OSH_start). The sync provider is made on
    // the central net when that net exists.
    // The entries of the requests and answers go through the list given,
    // which the server has too.
    explicit HvkProcess(RespMsgList& entries, std::int32_t ownId = hvk::kHvkProcessId,
                        std::int32_t serverId = hvk::kHvkTcpServerId,
                        ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    void run() override;

    // The shortened configuration line: from its first blank up to its
    // last blank becomes one blank.
    static ZelString shortenLine(const ZelString& line);

private:
    void start();
    void serve(ZelMail& mail);
    void watchSync(bool& pending);
    void countSync();
    void answer(const Message& message);
    // Turns the sync on or off, the provider's with it; the count of syncs
    // between notifications starts again.
    void switchSync(bool on);
    // Carries out the signal table's order of the request and answers it;
    // false when the request is none of its orders.
    bool answerOrder(std::int32_t id);
    void answerGeneral(std::int32_t id, bool ok, std::uint8_t code, bool withCode);


    std::int32_t m_serverId;
    RespMsgList& m_entries;
    HvkCanSyncProvider* m_syncProvider;
    std::int32_t m_noBooms;
    HvkSignalTable m_table;
    ZelString m_configurationText;
    std::uint16_t m_configurationLines;
    bool m_syncOn;
    std::uint8_t m_syncFrequency;
    std::uint8_t m_syncCount;
    ZelStopWatch m_syncWatch;
    SummarisedLine m_clientFound;
    SummarisedLine m_clientLost;
};

#endif
