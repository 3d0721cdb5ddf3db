/*
 * Turns Helvik's command line into a HelvikSettings and describes the options it accepts. The
 * option table serves both the usage text and the command-line check that runHelvik makes before
 * it calls parse. The check functions and parse share the same value parsers, so a port or time
 * refused by one is not taken by the other. parse itself reports nothing: a value it cannot use
 * leaves the setting as it was.
 */
#include "helvik/HelvikSettings.h"

namespace {

// Leaves rest untouched when the prefix does not match, which lets parse try one prefix after
// another with the same string. A text shorter than the prefix simply fails to match.
bool startsWith(const std::string& text, const char* prefix, std::string& rest)
{
    const std::string head(prefix);
    if (text.compare(0, head.size(), head) != 0) {
        return false;
    }
    rest = text.substr(head.size());
    return true;
}

// The two ports after it must exist as well.
// The request port, 1 to 65533: the status and update ports follow it.
bool parseHelvikPort(const std::string& value, long& port)
{
    // The upper limit leaves room for two more ports: 65533 is followed by 65534 and 65535. Zero
    // passes the decimal parser and is refused by the second condition.
    return parseDecimalValue(value, 65533, port) && port >= 1;
}

// An empty result means the value is good; otherwise the text is the reason for refusing it.
std::string checkHelvikPort(const std::string& value)
{
    long port = 0;
    return parseHelvikPort(value, port) ? std::string() : "is no port from 1 to 65533";
}

std::string checkHelvikUnit(const std::string& value)
{
    long unit = 0;
    return parseDecimalValue(value, 65535, unit) ? std::string() : "is no unit number from 0 to 65535";
}

const char kHelvikSettings[] =
    "Settings:\n"
    "  The working folder holds the disk Helvik with the rig's SYSCONF.TXT (the net\n"
    "  master rewrites it), Exclude.txt and the control variables, and\n"
    "  RS232Connections.xml. The net master waits 15 s for App's first heartbeat;\n"
    "  without it, boom 1 is left out and the start-up goes on without App for good.\n"
    "Environment:\n"
    "  TREVO_NAMESPACE   the simulated CAN bus to join (shared with App)\n"
    "  PELLAN_NAMESPACE  the simulated serial lines\n"
    "  DISPLAY           the X display of the window (headless without one)\n";

} // namespace

const std::vector<ProgramOption>& HelvikSettings::options()
{
    // Built at the first call and kept to the end of the program, so the returned reference stays
    // valid.
    static const std::vector<ProgramOption> options = {
        {ProgramOptionForm::Flag, "-OpSim", "", "the operator panels only (first argument only)", nullptr, true},
        {ProgramOptionForm::Assigned, "-hvkaddress", "<a.b.c.d>",
         "the address the request and status ports listen on (127.0.0.1)", &checkIpv4Value, false},
        {ProgramOptionForm::Assigned, "-hvkport", "<port>",
         "the request port (4590); the status and update ports follow it", &checkHelvikPort, false},
        {ProgramOptionForm::Assigned, "-hvkidle", "<seconds>",
         "close a request or status client silent this long (60)", &checkIdleSecondsValue, false},
        {ProgramOptionForm::Assigned, "-hvkframe", "<seconds>",
         "close a request client whose request line takes longer (5)", &checkIdleSecondsValue, false},
        {ProgramOptionForm::Flag, "-nonetmaster", "", "leave display module 10, the net master, to another program",
         nullptr, false},
        {ProgramOptionForm::Flag, "-headless", "", "no window on the screen (drawing goes on)", nullptr, false},
        netNameSetOption(),
        {ProgramOptionForm::Number, "", "<unit number>", "the unit number of the module information (0)",
         &checkHelvikUnit, false},
    };
    return options;
}

std::string HelvikSettings::usage()
{
    return formatUsage("Helvik [-OpSim] [options]", options(), kHelvikSettings);
}

HelvikSettings HelvikSettings::parse(const std::vector<std::string>& arguments)
{
    HelvikSettings settings;
    // Counts only as the first argument: with "-nonetmaster -OpSim" the mode stays off.
    settings.opSim = !arguments.empty() && arguments[0] == "-OpSim";
    // Later arguments overwrite earlier ones, so the last usable value of a repeated option holds.
    // Arguments that match no branch, such as -headless or the unit number, are passed over here.
    for (const std::string& argument : arguments) {
        std::string value;
        if (startsWith(argument, "-hvkaddress=", value)) {
            if (checkIpv4Value(value).empty()) {
                settings.hvkAddress = value;
            }
        } else if (startsWith(argument, "-hvkport=", value)) {
            long port = 0;
            if (parseHelvikPort(value, port)) {
                // The cast loses nothing, since parseHelvikPort has held the port to 65533 at
                // most.
                settings.hvkPort = static_cast<std::uint16_t>(port);
            }
        } else if (startsWith(argument, "-hvkidle=", value)) {
            long seconds = 0;
            if (parseIdleSeconds(value, seconds)) {
                settings.hvkIdleSeconds = static_cast<std::int32_t>(seconds);
            }
        } else if (startsWith(argument, "-hvkframe=", value)) {
            long seconds = 0;
            if (parseIdleSeconds(value, seconds)) {
                settings.hvkFrameSeconds = static_cast<std::int32_t>(seconds);
            }
        } else if (argument == "-nonetmaster") {
            settings.netMaster = false;
        }
    }
    return settings;
}
