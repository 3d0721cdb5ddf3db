// The programs' command-line check: the arguments (NUL-separated in the
// input) against a table with every form of option and every shared value
// check, then the usage text of that table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Base/init/CommandLineCheck.h"
#include "FuzzSupport.h"

namespace {

const std::vector<ProgramOption>& checkedOptions()
{
    // Built on the first call and kept for the whole process, so the reference handed out stays
    // valid and each input is checked against the same table.
    static const std::vector<ProgramOption> options = {
        {ProgramOptionForm::Flag, "-OpSim", "", "the panel instance", nullptr, true},
        {ProgramOptionForm::Flag, "-nonetmaster", "", "no net master", nullptr, false},
        {ProgramOptionForm::Number, "", "<module>", "the module number", nullptr, true},
        {ProgramOptionForm::Assigned, "-port", "<port>", "the base port", &checkPortValue, false},
        {ProgramOptionForm::Assigned, "-bind", "<address>", "the bind address", &checkIpv4Value, false},
        {ProgramOptionForm::Assigned, "-clients", "<a,b>", "the clients", &checkIpv4ListValue, false},
        {ProgramOptionForm::Assigned, "-receivers", "<n,m>", "the receivers", &checkIntegerListValue, false},
        {ProgramOptionForm::Assigned, "-nets", "<nets>", "the nets", &checkNetNameSetValue, false},
        {ProgramOptionForm::Assigned, "-checksum", "<0|1>", "the checksum", &checkSwitchValue, false},
        {ProgramOptionForm::Assigned, "-idle", "<seconds>", "the idle time", &checkIdleSecondsValue, false},
        {ProgramOptionForm::Spaced, "-unit", "<unit>", "the unit", nullptr, false},
    };
    return options;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    // Taking the length from size keeps embedded NUL bytes in the string; a plain C-string
    // conversion would stop at the first separator.
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    // The loop runs one step past the last byte so that the text after the final NUL also becomes
    // an argument. "a\0b" gives "a" and "b", "a\0" gives "a" and an empty one, and empty input
    // gives a single empty argument, so the list is never empty and front() below is valid.
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\0') {
            arguments.push_back(input.substr(start, i - start));
            start = i + 1;
        }
    }
    const CommandLineVerdict verdict = checkCommandLine(arguments, checkedOptions());
    if (verdict.kind == CommandLineVerdict::Refused && verdict.reason.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    long value = 0;
    // Every argument goes through both parsers whatever the verdict was, so they also see text
    // that the table check refused.
    for (const std::string& argument : arguments) {
        parseDecimalValue(argument, 65535, value);
        parseIdleSeconds(argument, value);
    }
    // The first parameter is cut to 64 bytes, so a long input does not inflate the usage text.
    formatUsage(input.size() > 64 ? input.substr(0, 64) : input, checkedOptions(), arguments.front());
    return 0;
}
