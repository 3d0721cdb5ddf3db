// EvrHandlerProcess: the process between the event-recorder servers and the
// machine (EvrHandler.h does the work). When its run starts it copies the
// item and event tables; then, for ever, it takes
//
//     -113  ReportMail          from the event reporting: pushed or buffered
//     4001  EvrMessage request  from the OTA server: answered
//     4009  EvrMessage notice   10/11 from the OTA server, 12/13 from the
//                               event server
//
// The request clients' comings and goings ("Cmd. Client found!!", "No
// Client attached on cmd. channel") are printed at most once a second each,
// with their number when more came (SummarisedLine.h), so that a client
// that connects in a loop cannot grow the log without bound.
//
// Unexpected mails are failed checks or printed, never answered. The
// application's start-up creates it after the tables are complete and
// registers it with the event reporting as a receiver of every report.
#ifndef EVRHANDLER_EVRHANDLERPROCESS_H
#define EVRHANDLER_EVRHANDLERPROCESS_H

#include <cstdint>

#include "EvrHandler/EvrHandler.h"
#include "Hw/SummarisedLine.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace evr {

class EvrHandlerProcess : public ZelProcess, private IEvrHandlerOutput {
public:
    static constexpr std::int32_t kProcessId = 45;
    static constexpr std::uint16_t kMachineCodeBase = 2048;

    // Created held. None of the references is owned; the key sink and the
    // string table may be null; null clock and database are the program's.
    // The ticks count the seconds of the printed lines.
    EvrHandlerProcess(std::uint16_t machineCodeBase, std::int32_t ownId, std::int32_t eventServerId,
                      std::int32_t otaServerId, IEvrKeySink* keySink, IEvrMachineIdentity& identity,
                      IDataBaseTable& items, zel::eventreport::IEventMap& events,
                      zel::globalization::IStringTable* strings, zel::time::ILocalClock* clock = nullptr,
                      ZelDataBase* database = nullptr, ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    void run() override;

private:
    void toOtaServer(const Message& message) override;
    void toEventServer(const Message& message) override;
    void onMail(ZelMail& mail);

    std::int32_t m_eventServerId;
    std::int32_t m_otaServerId;
    IDataBaseTable& m_items;
    zel::eventreport::IEventMap& m_events;
    EvrHandler m_handler;
    SummarisedLine m_cmdClientFound;
    SummarisedLine m_cmdClientLost;
};

} // namespace evr

#endif
