// The command line: the program's arguments (NUL-separated in the input) as
// the entry point stores them, the module number and options read from
// them, and the key/value lines of ZelCommandLine.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ZelBasic/CommandLine.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments{"App"};
    std::size_t start = 0;
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\0') {
            arguments.push_back(input.substr(start, i - start));
            start = i + 1;
        }
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(&argument[0]);
    }
    CommandLineArgumentAccessor::store(static_cast<int>(argv.size()), argv.data());
    const std::string text = CommandLineArgumentAccessor::getArgumentText();
    parseModuleNumber(text.c_str());
    for (const char* option : {"-cannet", "-sim", "-x"}) {
        parseCommandLineOption(text.c_str(), option);
    }

    const std::string line(input.c_str());
    const ZelCommandLine pairs(line.c_str(), ": \n");
    ZelString value;
    pairs.getValue("CheckSum", value);
    pairs.getValue(ZelString(""), value);
    return 0;
}
