// EvrServerSettings: how the event-recorder servers face the network, from
// the program options:
//
//     -evrbind=<a.b.c.d>          the address both servers listen on;
//                                 127.0.0.1 when absent
//     -evrclients=<a.b.c.d>,...   the client addresses accepted when the
//                                 servers listen on another address than a
//                                 loopback one; none when absent
//     -evrchecksum=<0|1>          check the checksums of incoming frames;
//                                 0 when absent
//     -evrbuttonreceivers=<id>,... the process ids that command buttons may
//                                 be sent to; any process of this program
//                                 when absent
//     -evridle=<seconds>          a client of either server that sends
//                                 nothing for that long is dropped, so
//                                 that the next one is served; 60 when
//                                 absent or not a positive number
//     -evrframe=<seconds>         a frame that a client of either server
//                                 has begun must end within that time, or
//                                 the client is dropped; 5 when absent or
//                                 not a positive number
#ifndef EVRHANDLER_EVRSERVERSETTINGS_H
#define EVRHANDLER_EVRSERVERSETTINGS_H

#include <cstdint>
#include <string>
#include <vector>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"

class CommandLineOptions;
class ZelTcpServer;

namespace evr {

struct EvrServerSettings {
    std::string bindAddress = "127.0.0.1";
    std::vector<std::string> allowedClients;
    bool checkChecksum = false;
    std::vector<std::int32_t> buttonReceivers;
    std::int32_t idleTimeoutMs = 60000;
    std::int32_t frameTimeoutMs = 5000;
    // The clock of the idle and frame times.
    ZelStopWatch::TickSource ticks = &OSH_getTickCount;

    // From the options text; malformed list entries are left out.
    static EvrServerSettings fromOptions(const CommandLineOptions& options);
    // From the program's options.
    static EvrServerSettings fromProgramOptions();

    bool isLoopbackBind() const;
    // Every client on a loopback address; otherwise only the listed ones.
    bool acceptsClient(const std::string& address) const;
    // A process of this program that the list (when there is one) names.
    bool acceptsButtonReceiver(std::int32_t processId) const;
    // Waits up to the time for a client and accepts it; a client the
    // settings do not accept is closed at once with one printed line. True
    // when an accepted client is connected.
    bool acceptClient(ZelTcpServer& server, std::int32_t milliseconds) const;
};

} // namespace evr

#endif
