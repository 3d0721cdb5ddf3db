#include "EvrHandler/EvrServerSettings.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "Base/init/CommandLineCheck.h"
#include "Base/init/ProgramOptions.h"
#include "Hw/PrintList.h"
#include "ZelGeneral/network/ZelTcpServer.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace evr {

namespace {

std::string optionWordEvrSettings(const CommandLineOptions& options, const char* name)
{
    const long position = options.find(name, "=", 0);
    return position < 0 ? std::string() : options.getWord(position);
}

std::vector<std::string> splitListEvrSettings(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (!item.empty()) {
            items.push_back(item);
        }
    }
    return items;
}

} // namespace

EvrServerSettings EvrServerSettings::fromOptions(const CommandLineOptions& options)
{
    EvrServerSettings settings;
    const std::string bind = optionWordEvrSettings(options, "-evrbind");
    if (!bind.empty()) {
        settings.bindAddress = bind;
    }
    settings.allowedClients = splitListEvrSettings(optionWordEvrSettings(options, "-evrclients"));
    settings.checkChecksum = optionWordEvrSettings(options, "-evrchecksum") == "1";
    for (const std::string& item : splitListEvrSettings(optionWordEvrSettings(options, "-evrbuttonreceivers"))) {
        char* end = nullptr;
        const long id = std::strtol(item.c_str(), &end, 10);
        if (end != item.c_str() && *end == '\0') {
            settings.buttonReceivers.push_back(static_cast<std::int32_t>(id));
        }
    }
    long seconds = 0;
    if (parseIdleSeconds(optionWordEvrSettings(options, "-evridle"), seconds)) {
        settings.idleTimeoutMs = static_cast<std::int32_t>(seconds * 1000);
    }
    if (parseIdleSeconds(optionWordEvrSettings(options, "-evrframe"), seconds)) {
        settings.frameTimeoutMs = static_cast<std::int32_t>(seconds * 1000);
    }
    return settings;
}

EvrServerSettings EvrServerSettings::fromProgramOptions() { return fromOptions(getCommandLineOptions()); }

bool EvrServerSettings::isLoopbackBind() const { return bindAddress.compare(0, 4, "127.") == 0; }

bool EvrServerSettings::acceptsClient(const std::string& address) const
{
    return isLoopbackBind() || std::find(allowedClients.begin(), allowedClients.end(), address) != allowedClients.end();
}

bool EvrServerSettings::acceptsButtonReceiver(std::int32_t processId) const
{
    if (!buttonReceivers.empty() &&
        std::find(buttonReceivers.begin(), buttonReceivers.end(), processId) == buttonReceivers.end()) {
        return false;
    }
    return ZelProcessBase::findProcess(ProcessIdent(processId)) != nullptr;
}

bool EvrServerSettings::acceptClient(ZelTcpServer& server, std::int32_t milliseconds) const
{
    if (!server.accept(milliseconds)) {
        return false;
    }
    const std::string address = server.getClientAddress().address.c_str();
    if (acceptsClient(address)) {
        return true;
    }
    printText("Client %s not accepted, connection closed", address.c_str());
    server.disconnect();
    return false;
}

} // namespace evr
