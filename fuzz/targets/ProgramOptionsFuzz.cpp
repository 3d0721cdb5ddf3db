// The program options: the bytes up to the first NUL are the command line,
// the rest (when there is a NUL) the file "options.txt" on the application
// disk, joined as the program joins them. Every option the programs read
// is then read from the text: the base port, the bind address and the
// event-recorder servers' settings. A malformed port or address throws the
// argument exception that names the option.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "Base/init/ProgramOptions.h"
#include "EvrHandler/EvrServerSettings.h"
#include "file/FileTestSupport.h"
#include "FuzzDisks.h"
#include "FuzzSupport.h"
#include "ZelBasic/NoSuchArgumentException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    TestDisks& disks = fuzz::disks();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    std::error_code ignored;
    std::filesystem::remove(disks.native(1, "options.txt"), ignored);
    if (split != std::string::npos) {
        disks.write(1, "options.txt", input.substr(split + 1));
    }
    const std::string commandLine = input.substr(0, split);
    const CommandLineOptions options(buildProgramOptionsText(commandLine, &disks));
    if (options.getText().compare(0, commandLine.size(), commandLine) != 0) {
        std::abort();
    }
    try {
        getPortOption(options);
    } catch (const zel::exception::NoSuchArgumentException& e) {
        if (e.getArgumentName().rfind("-port", 0) != 0) {
            std::abort();
        }
    }
    try {
        getBindOption(options);
    } catch (const zel::exception::NoSuchArgumentException& e) {
        if (e.getArgumentName().rfind("-bind", 0) != 0) {
            std::abort();
        }
    }
    const evr::EvrServerSettings settings = evr::EvrServerSettings::fromOptions(options);
    settings.isLoopbackBind();
    settings.acceptsClient("127.0.0.1");
    settings.acceptsClient("10.0.0.1");
    return 0;
}
