// HelvikSettings: the command line of Helvik.
//
//     Helvik [-OpSim] [-hvkaddress=<a.b.c.d>] [-hvkport=<port>] [-hvkidle=<seconds>] [-nonetmaster]
//            [-cannet<n>]
//
// - "-OpSim", exactly and only as the first argument: the operator-panel
//   mode; anything else (also "-opsim" or "-OpSimX") is the full simulation;
// - "-hvkaddress=": the address the request protocol's ports listen on
//   (127.0.0.1);
// - "-hvkport=": the request protocol's port (4590); the status port and the
//   update port follow it (4591, 4592);
// - "-hvkidle=": how long a client of these ports may send nothing before
//   it is dropped, in seconds (60, at most a day);
// - "-nonetmaster": this simulator does not play display module 10, the net
//   master (for a bus with a master of its own); the operator-panel mode
//   never plays it;
// - "-cannet" (the module information reads it): the set of net names.
//
// A bad address, port or idle time is reported on the console ("Bad option %s") and the
// default stays; other arguments are left to their readers.
#ifndef HELVIK_HELVIKSETTINGS_H
#define HELVIK_HELVIKSETTINGS_H

#include <cstdint>
#include <string>
#include <vector>

struct HelvikSettings {
    static constexpr std::uint16_t kDefaultPort = 4590;

    bool opSim = false;
    std::string hvkAddress = "127.0.0.1";
    std::uint16_t hvkPort = kDefaultPort;
    std::int32_t hvkIdleSeconds = 60;
    bool netMaster = true;

    std::uint16_t statusPort() const { return static_cast<std::uint16_t>(hvkPort + 1); }
    std::uint16_t updatePort() const { return static_cast<std::uint16_t>(hvkPort + 2); }
    bool playsNetMaster() const { return netMaster && !opSim; }

    // The arguments after the program name.
    static HelvikSettings parse(const std::vector<std::string>& arguments);
};

#endif
