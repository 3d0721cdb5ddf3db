// HelvikSettings: the command line of Helvik.
//
//     Helvik [-OpSim] [-hvkaddress=<a.b.c.d>] [-hvkport=<port>] [-hvkidle=<seconds>] [-hvkframe=<seconds>]
//            [-nonetmaster] [-headless] [-cannet <n>] [<unit number>]
//
// - "-OpSim", exactly and only as the first argument: the operator-panel
//   mode; anything else (also "-opsim" or "-OpSimX") is the full simulation;
// - "-hvkaddress=": the address the request protocol's ports listen on
//   (127.0.0.1);
// - "-hvkport=": the request protocol's port (4590); the status port and the
//   update port follow it (4591, 4592);
// - "-hvkidle=": a request or status client silent this long is closed
//   (60 s); "-hvkframe=": a request client whose begun request line has not
//   ended within this long is closed (5 s);
// - "-nonetmaster": this simulator does not play display module 10, the net
//   master (for a bus with a master of its own); the operator-panel mode
//   never plays it;
// - "-headless" (the window reads it): no window on the screen;
// - "-cannet" and the unit number (the module information reads them): the
//   set of net names and the unit.
//
// The program checks its command line against options() before it starts
// (CommandLineCheck): "--help" prints usage() and ends with 0, any other
// argument or a bad value ends it with 2. parse takes the values of a line
// that passed; a bad address, port, idle or frame time there keeps the default.
#ifndef HELVIK_HELVIKSETTINGS_H
#define HELVIK_HELVIKSETTINGS_H

#include <cstdint>
#include <string>
#include <vector>

#include "Base/init/CommandLineCheck.h"
#include "HelvikBase/HvkProtocol.h"

struct HelvikSettings {
    static constexpr std::uint16_t kDefaultPort = 4590;

    bool opSim = false;
    std::string hvkAddress = "127.0.0.1";
    std::uint16_t hvkPort = kDefaultPort;
    // A request or status client silent this long is closed.
    std::int32_t hvkIdleSeconds = hvk::kIdleTimeoutMs / 1000;
    // A request client whose begun line takes this long is closed.
    std::int32_t hvkFrameSeconds = hvk::kFrameTimeoutMs / 1000;
    bool netMaster = true;

    std::uint16_t statusPort() const { return static_cast<std::uint16_t>(hvkPort + 1); }
    std::uint16_t updatePort() const { return static_cast<std::uint16_t>(hvkPort + 2); }
    bool playsNetMaster() const { return netMaster && !opSim; }

    static const std::vector<ProgramOption>& options();
    static std::string usage();
    // The arguments after the program name.
    static HelvikSettings parse(const std::vector<std::string>& arguments);
};

#endif
