#include "ZelBasic/CommandLineArgumentAccessor.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CommandLine.h"
#include "ZelBasic/DebugInfo.h"

namespace {

struct Arguments {
    std::mutex mutex;
    std::vector<std::string> values;
    bool filled = false;
};

Arguments& arguments()
{
    static Arguments* const stored = new Arguments();
    return *stored;
}

std::atomic<std::int32_t> g_moduleNumber{-1};

} // namespace

void CommandLineArgumentAccessor::store(int argc, char** argv)
{
    if (argc < 0) {
        throw zel::assert::AssertGreaterEqualFailure<int>(__FILE__, __LINE__, "argc", argc, 0);
    }
    zel::assert::assertNotNull(argv, "argv", __FILE__, __LINE__);
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        values.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
    Arguments& stored = arguments();
    std::lock_guard<std::mutex> lock(stored.mutex);
    stored.values.swap(values);
    stored.filled = true;
}

bool CommandLineArgumentAccessor::isFilled()
{
    Arguments& stored = arguments();
    std::lock_guard<std::mutex> lock(stored.mutex);
    return stored.filled;
}

int CommandLineArgumentAccessor::getCount()
{
    Arguments& stored = arguments();
    std::lock_guard<std::mutex> lock(stored.mutex);
    return static_cast<int>(stored.values.size());
}

std::string CommandLineArgumentAccessor::getArgument(int index)
{
    Arguments& stored = arguments();
    std::lock_guard<std::mutex> lock(stored.mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= stored.values.size()) {
        return std::string();
    }
    return stored.values[static_cast<std::size_t>(index)];
}

std::string CommandLineArgumentAccessor::getArgumentText()
{
    Arguments& stored = arguments();
    std::lock_guard<std::mutex> lock(stored.mutex);
    std::string text;
    for (std::size_t i = 1; i < stored.values.size(); ++i) {
        if (i > 1) {
            text.push_back(' ');
        }
        text += stored.values[i];
    }
    return text;
}

std::uint16_t parseModuleNumber(const char* argumentText)
{
    if (argumentText == nullptr) {
        return 0;
    }
    const char* start = argumentText;
    while (*start == ' ' || *start == '\t') {
        ++start;
    }
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(start, &end, 10);
    if (end == start) {
        return 0;
    }
    if (errno == ERANGE || number < 0 || number > 0xFFFF) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "module number %.20s", start);
        return 0;
    }
    return static_cast<std::uint16_t>(number);
}

std::int32_t parseCommandLineOption(const char* argumentText, const char* name)
{
    if (argumentText == nullptr || name == nullptr || *name == '\0') {
        return 0;
    }
    const char* at = std::strstr(argumentText, name);
    if (at == nullptr) {
        return 0;
    }
    const ZelCommandLine options(at, ": ");
    ZelString value;
    long number = 0;
    if (!options.getValue(name, value)) {
        return 0;
    }
    const bool hexadecimal = value.getLength() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
    if (!(hexadecimal ? ZelString(value.c_str() + 2).toLong(&number, 16) : value.toLong(&number, 10)) ||
        number < INT32_MIN || number > INT32_MAX) {
        return 0;
    }
    return static_cast<std::int32_t>(number);
}

std::uint16_t getCommandLineModuleNumber()
{
    std::int32_t number = g_moduleNumber.load();
    if (number < 0) {
        if (!CommandLineArgumentAccessor::isFilled()) {
            return 0;
        }
        number = parseModuleNumber(CommandLineArgumentAccessor::getArgumentText().c_str());
        g_moduleNumber.store(number);
    }
    return static_cast<std::uint16_t>(number);
}

std::uint16_t getCommandLineModuleKey()
{
    return static_cast<std::uint16_t>(getCommandLineModuleNumber() & 0xF);
}

std::int32_t getCommandLineOption(const char* name)
{
    return parseCommandLineOption(CommandLineArgumentAccessor::getArgumentText().c_str(), name);
}
