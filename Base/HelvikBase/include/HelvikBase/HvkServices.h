// HvkServices: the HVK request protocol of Helvik as the start-up creates
// it, from the settings (the HVK address [127.0.0.1] and first port
// [4590]; the status port is the next, the update port the one after):
//
//     HvkServices hvk(settings);
//     hvk.createStatusServer();     // early, before the rig simulation
//     ...                           // nets, modules, rig simulation
//     hvk.createRequestServer();    // HvkProcess, then HvkTcpServer
//     OSH_start();                  // the tasks and processes run
//
// The request server's two processes (10032, 10033) hand each other the
// entries of requests and answers through one RespMsgList of their own, made
// with them. They are entered in the program's process map as processes of
// this node. Not in operator-panel mode. First port 0 takes free ports for all
// three (tests); the request server then greets the update port the status
// server got. Everything created lives to the end of the program.
#ifndef HELVIKBASE_HVKSERVICES_H
#define HELVIKBASE_HVKSERVICES_H

#include <cstdint>
#include <string>

#include "HelvikBase/HvkProtocol.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"

class HvkProcess;
class HvkStatusSrv;
class RespMsgList;
class HvkTcpServer;

struct HvkSettings {
    std::string address = "127.0.0.1";
    std::int32_t firstPort = 4590;
    // A client of any of the three ports that sends nothing for this long
    // is dropped, so that the next one is served.
    std::int32_t idleTimeoutMs = hvk::kIdleTimeoutMs;
    // A request line begun on the request port must end within this long,
    // or the client is dropped.
    std::int32_t frameTimeoutMs = hvk::kFrameTimeoutMs;
};

class HvkServices {
public:
    // The tick source times the 10 s answer wait, the SYNC delay and the
    // request clients' idle and frame times.
    explicit HvkServices(const HvkSettings& settings, ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    // HvkStatusSrv and its HvkStatusUpdate.
    HvkStatusSrv& createStatusServer();
    // HvkProcess, then HvkTcpServer (after createStatusServer).
    HvkTcpServer& createRequestServer();

    std::int32_t getRequestPort() const;
    std::int32_t getStatusPort() const;
    std::int32_t getUpdatePort() const;

private:
    HvkSettings m_settings;
    ZelStopWatch::TickSource m_ticks;
    HvkStatusSrv* m_statusServer;
    RespMsgList* m_entries;
    HvkProcess* m_process;
    HvkTcpServer* m_server;
};

#endif
