// The HVK status server: two small TCP tasks beside the HVK request
// server, each serving one client at a time and any number of requests per
// connection.
//
// HvkStatusSrv ("HvkStatusServer", priority 5) on the status port (4591)
// answers the HVK status request. One receive (at most 256 bytes) is one
// request; node = its characters 1 and 2 (as received, fewer when
// shorter), command = characters 3 and 4:
//
//     request shorter than 5 bytes       $<node>30:fc,"COMMAND SYNTAX ERROR"*0000
//     command other than "30"            $<node><c3><c4>:fe,"COMMAND NOT SUPPORTED"*0000
//     node's first non-blank not hex     $<node><c3><c4>:fc,"COMMAND SYNTAX ERROR"*0000
//     13 bytes, '$' 0th, ':' 5th, '*' 6th
//                                        $<node>B0:READY*0000 (NOT_READY*0000)
//     any other                          $<node>30:fc,"COMMAND SYNTAX ERROR"*0000
//
// each with CR LF. HvkStatusUpdate ("HvkStatusUpdate", priority 6) on the
// update port (4592) takes the texts "READY" and "NOT_READY" (exactly, one
// receive each, no line end), which set and clear the process-wide ready
// flag; it sends nothing. The flag starts false; the HVK request server
// sends "READY" once it runs.
//
// Both listen on the address they are given (127.0.0.1 by default) and run
// from their creation to the end of the program; they start with the other
// tasks (OSH_start). A client that sends nothing for the idle time is
// dropped, so that the next one is served.
#ifndef HELVIKBASE_HVKSTATUSSERVER_H
#define HELVIKBASE_HVKSTATUSSERVER_H

#include <cstdint>
#include <string>

#include "HelvikBase/HvkProtocol.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelGeneral/network/ZelTcpServer.h"
#include "ZelGeneral/task/Task.h"

bool getHvkReady();
void setHvkReady(bool ready);

class HvkStatusUpdate : public Task {
public:
    HvkStatusUpdate(std::int32_t port, const char* address, std::int32_t idleTimeoutMs = hvk::kIdleTimeoutMs,
                    ZelStopWatch::TickSource ticks = &OSH_getTickCount);
    void run() override;
    std::int32_t getPort() const { return m_server.getPort(); }

private:
    ZelTcpServer m_server;
    std::int32_t m_idleTimeoutMs;
    ZelStopWatch::TickSource m_ticks;
};

class HvkStatusSrv : public Task {
public:
    // Creates the update task too; ports 0 take free ones.
    // The idle time runs on the tick source.
    HvkStatusSrv(std::int32_t statusPort, std::int32_t updatePort, const char* address,
                 std::int32_t idleTimeoutMs = hvk::kIdleTimeoutMs, ZelStopWatch::TickSource ticks = &OSH_getTickCount);
    void run() override;
    std::int32_t getPort() const { return m_server.getPort(); }
    std::int32_t getUpdatePort() const { return m_update->getPort(); }

    // The reply to one request of the status port.
    static std::string replyTo(const char* bytes, std::size_t count, bool ready);

private:
    ZelTcpServer m_server;
    std::int32_t m_idleTimeoutMs;
    ZelStopWatch::TickSource m_ticks;
    HvkStatusUpdate* m_update;
};

#endif
