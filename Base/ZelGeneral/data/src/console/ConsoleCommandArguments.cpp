#include "ZelGeneral/console/ConsoleCommandArguments.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace {

bool isArgumentBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The next whitespace-separated word from position on; empty at the end.
std::string nextWord(const std::string& line, std::size_t& position)
{
    while (position < line.size() && isArgumentBlank(line[position])) {
        ++position;
    }
    const std::size_t start = position;
    while (position < line.size() && !isArgumentBlank(line[position])) {
        ++position;
    }
    return line.substr(start, std::min(position - start, ConsoleCommandArguments::kMaxWord));
}

// A decimal number at position (after blanks); false when there is none.
bool nextArgumentNumber(const std::string& line, std::size_t& position, std::int32_t& value)
{
    const char* start = line.c_str() + position;
    char* end = nullptr;
    const long long parsed = std::strtoll(start, &end, 10);
    if (end == start) {
        return false;
    }
    position += static_cast<std::size_t>(end - start);
    const long long low = std::numeric_limits<std::int32_t>::min();
    const long long high = std::numeric_limits<std::int32_t>::max();
    value = static_cast<std::int32_t>(parsed < low ? low : (parsed > high ? high : parsed));
    return true;
}

} // namespace

void ConsoleCommandArguments::reset()
{
    commandNumber = -1;
    command.clear();
    for (int i = 0; i < kFields; ++i) {
        numbers[i] = 0;
        strings[i].clear();
    }
    rest.clear();
}

void ConsoleCommandArguments::parse(const std::string& line)
{
    reset();
    std::size_t position = 0;
    command = nextWord(line, position);
    for (char& c : command) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }

    std::size_t afterCommand = position;
    std::size_t numberPosition = position;
    for (int i = 0; i < kFields && nextArgumentNumber(line, numberPosition, numbers[i]); ++i) {
    }
    std::size_t wordPosition = position;
    for (int i = 0; i < kFields; ++i) {
        strings[i] = nextWord(line, wordPosition);
    }
    while (afterCommand < line.size() && (line[afterCommand] == ' ' || line[afterCommand] == '\t')) {
        ++afterCommand;
    }
    rest = line.substr(afterCommand);
}
