#include "helvik/HelvikSettings.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool startsWith(const std::string& text, const char* prefix, std::string& rest)
{
    const std::string head(prefix);
    if (text.compare(0, head.size(), head) != 0) {
        return false;
    }
    rest = text.substr(head.size());
    return true;
}

bool parseHelvikAddress(const std::string& text)
{
    int parts[4] = {};
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail) != 4) {
        return false;
    }
    for (int part : parts) {
        if (part < 0 || part > 255) {
            return false;
        }
    }
    return true;
}

// A number of at most five digits within the bounds.
bool parseHelvikNumber(const std::string& text, long lowest, long highest, long& value)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::strtol(text.c_str(), nullptr, 10);
    return value >= lowest && value <= highest;
}

} // namespace

HelvikSettings HelvikSettings::parse(const std::vector<std::string>& arguments)
{
    HelvikSettings settings;
    settings.opSim = !arguments.empty() && arguments[0] == "-OpSim";
    for (const std::string& argument : arguments) {
        std::string value;
        if (startsWith(argument, "-hvkaddress=", value)) {
            if (parseHelvikAddress(value)) {
                settings.hvkAddress = value;
            } else {
                std::printf("Bad option %s\n", argument.c_str());
            }
        } else if (startsWith(argument, "-hvkport=", value)) {
            // The two ports after it must exist as well.
            long port = 0;
            if (parseHelvikNumber(value, 1, 65533, port)) {
                settings.hvkPort = static_cast<std::uint16_t>(port);
            } else {
                std::printf("Bad option %s\n", argument.c_str());
            }
        } else if (startsWith(argument, "-hvkidle=", value)) {
            long seconds = 0;
            if (parseHelvikNumber(value, 1, 86400, seconds)) {
                settings.hvkIdleSeconds = static_cast<std::int32_t>(seconds);
            } else {
                std::printf("Bad option %s\n", argument.c_str());
            }
        } else if (argument == "-nonetmaster") {
            settings.netMaster = false;
        }
    }
    return settings;
}
