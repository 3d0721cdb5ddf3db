/*
 * Checks program arguments and the text of an options file against a table of ProgramOption
 * entries, and ends the process when they are refused. checkCommandLine does the matching;
 * enforceCommandLine feeds it from argv, while enforceOptionsFile goes through
 * checkOptionsFileText, which first rebuilds arguments from the words of the file. The check
 * functions for values share one convention: an empty string means accepted, other text is the end
 * of a sentence that checkValue starts with the option and the quoted value. The values themselves
 * are not kept; a verdict carries a kind and a reason.
 */
#include "Base/init/CommandLineCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Hw/file_shell.h"

namespace {

// Looks no further than an optional sign and the first digit: "-5" and "12abc" count as numbers,
// "-port" and "-" do not. Whether the rest is well formed is left to the option's own check.
bool isNumberArgument(const std::string& argument)
{
    std::size_t at = 0;
    if (!argument.empty() && (argument[0] == '-' || argument[0] == '+')) {
        at = 1;
    }
    return at < argument.size() && argument[at] >= '0' && argument[at] <= '9';
}

// A text shorter than head compares unequal, so no length test is needed before the call.
bool startsWithText(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

// Returns the reason for a refusal, or an empty string. A missing value is caught before
// option.check runs, so from here the check functions do not see an empty text. For "-cannet"
// alone the reason reads "-cannet: the value is missing (-cannet <n>)".
std::string checkValue(const ProgramOption& option, const std::string& shown, const std::string& value)
{
    if (value.empty()) {
        return shown + ": the value is missing (" + option.name + (option.form == ProgramOptionForm::Assigned ? "=" : " ") +
               option.value + ")";
    }
    if (option.check != nullptr) {
        const std::string wrong = option.check(value);
        if (!wrong.empty()) {
            return shown + ": \"" + value + "\" " + wrong;
        }
    }
    return std::string();
}

// The form an option is written in on the usage text.
std::string optionForm(const ProgramOption& option)
{
    switch (option.form) {
    case ProgramOptionForm::Flag:
        return option.name;
    case ProgramOptionForm::Assigned:
        return std::string(option.name) + "=" + option.value;
    case ProgramOptionForm::Spaced:
        return std::string(option.name) + " " + option.value;
    // A number argument has no name in front of it, so the value text alone stands for the option.
    case ProgramOptionForm::Number:
        break;
    }
    return option.value;
}

} // namespace

// Takes plain digits from 0 to max; signs and blanks are refused. On false, value keeps what it
// held before.
bool parseDecimalValue(const std::string& text, long max, long& value)
{
    // At most ten digits reach strtoll, so the result fits a long long and can be compared with
    // max without overflow. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    if (number > max) {
        return false;
    }
    value = static_cast<long>(number);
    return true;
}

// Works through the arguments from left to right and stops at the first refusal. Within the table
// the first matching entry decides, so the order of the entries matters when two could match the
// same argument.
CommandLineVerdict checkCommandLine(const std::vector<std::string>& arguments,
                                    const std::vector<ProgramOption>& options)
{
    CommandLineVerdict verdict;
    // Help is looked for in a pass of its own, so that it wins even when an argument before it
    // would be refused.
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            verdict.kind = CommandLineVerdict::Help;
            return verdict;
        }
    }
    bool numberSeen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string wrong;
        bool known = false;
        for (const ProgramOption& option : options) {
            const std::string name = option.name;
            std::string value;
            bool matches = false;
            switch (option.form) {
            case ProgramOptionForm::Flag:
                matches = argument == name;
                break;
            case ProgramOptionForm::Assigned:
                // The bare name matches as well, so that "-port" is refused for its missing value
                // and not as an unknown option.
                matches = startsWithText(argument, name + "=") || argument == name;
                // This runs before matches is tested. The length comparison keeps substr within
                // the argument even when it belongs to another option.
                value = argument.size() > name.size() ? argument.substr(name.size() + 1) : std::string();
                break;
            case ProgramOptionForm::Spaced:
                matches = argument == name || startsWithText(argument, name + ":");
                value = argument.size() > name.size() ? argument.substr(name.size() + 1) : std::string();
                // The value may stand in the next argument, with the colon attached to either side
                // or on its own: "-cannet:3", "-cannet 3", "-cannet: 3", "-cannet :3" and "-cannet
                // : 3" all give "3". Advancing i consumes the argument, so it must depend on
                // matches; otherwise an entry that does not apply would swallow arguments.
                if (matches && value.empty() && i + 1 < arguments.size()) {
                    value = arguments[++i];
                    if (!value.empty() && value[0] == ':') {
                        value.erase(0, 1);
                        if (value.empty() && i + 1 < arguments.size()) {
                            value = arguments[++i];
                        }
                    }
                }
                break;
            case ProgramOptionForm::Number:
                matches = isNumberArgument(argument);
                value = argument;
                if (matches && numberSeen) {
                    wrong = argument + ": a second " + option.value + " (one is enough)";
                }
                // Set after the test above, so that the first number passes and the second one is
                // refused.
                numberSeen = numberSeen || matches;
                break;
            }
            if (!matches) {
                continue;
            }
            known = true;
            if (wrong.empty() && option.firstOnly && i != 0) {
                wrong = argument + ": must be the first argument";
            }
            if (wrong.empty() && option.form != ProgramOptionForm::Flag) {
                // A number has no option name to show, so the reason names its value text instead.
                wrong = checkValue(option, option.form == ProgramOptionForm::Number ? std::string(option.value) : name,
                                   value);
            }
            break;
        }
        if (!known) {
            wrong = "unknown option " + argument;
        }
        if (!wrong.empty()) {
            verdict.kind = CommandLineVerdict::Refused;
            verdict.reason = wrong;
            return verdict;
        }
    }
    return verdict;
}

// Accepts the Assigned options alone; the other forms are left out of the table handed on and so
// end as unknown options.
CommandLineVerdict checkOptionsFileText(const std::string& text, const std::vector<ProgramOption>& options)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    // After the last word at is npos; the next search from there finds nothing and ends the loop.
    while ((at = text.find_first_not_of(" \t\n", at)) != std::string::npos) {
        const std::size_t end = text.find_first_of(" \t\n", at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end;
    }
    std::vector<ProgramOption> assigned;
    for (const ProgramOption& option : options) {
        if (option.form == ProgramOptionForm::Assigned) {
            assigned.push_back(option);
        }
    }
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string argument = words[i];
        // checkCommandLine would answer these words with Help, a verdict enforceOptionsFile does
        // not act on. They are therefore refused here first.
        if (argument == "--help" || argument == "-h") {
            CommandLineVerdict verdict;
            verdict.kind = CommandLineVerdict::Refused;
            verdict.reason = "unknown option " + argument;
            return verdict;
        }
        for (const ProgramOption& option : assigned) {
            const std::string name = option.name;
            // Rejoins an assignment written with gaps. "-port = 5000" arrives as three words: this
            // step makes "-port=", the next one "-port=5000". "-port =5000" needs just the first
            // step, "-port= 5000" just the second. Words are never empty, so reading their first
            // character is valid.
            if (argument == name && i + 1 < words.size() && words[i + 1][0] == '=') {
                argument += words[++i];
            }
            if (argument == name + "=" && i + 1 < words.size()) {
                argument += words[++i];
            }
        }
        arguments.push_back(argument);
    }
    return checkCommandLine(arguments, assigned);
}

// The longest option form sets the column, and descriptions start two blanks after it.
std::string formatUsage(const std::string& synopsis, const std::vector<ProgramOption>& options,
                        const std::string& settings)
{
    std::ostringstream text;
    text << "Usage: " << synopsis << "\n\n";
    std::size_t width = 0;
    for (const ProgramOption& option : options) {
        width = std::max(width, optionForm(option).size());
    }
    for (const ProgramOption& option : options) {
        const std::string form = optionForm(option);
        text << "  " << form << std::string(width - form.size() + 2, ' ') << option.description << "\n";
    }
    // "--help, -h" is 10 characters long. With a width of 14 it gets 6 blanks and lines up with
    // the others; the comparison keeps the unsigned subtraction from wrapping when the width is
    // below 10.
    text << "  --help, -h" << std::string(width > 10 ? width - 10 + 2 : 2, ' ') << "this text\n";
    if (!settings.empty()) {
        text << "\n" << settings;
    }
    return text.str();
}

// Returns to the caller unless help was asked for (usage on stdout, exit code 0) or an argument
// was refused (reason on stderr, exit code 2).
void enforceCommandLine(int argc, char** argv, const char* program, const std::string& usage,
                        const std::vector<ProgramOption>& options)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        // A std::string must not be built from a null pointer, so a null entry becomes an empty
        // argument and the positions of the others stay as they are.
        arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
    const CommandLineVerdict verdict = checkCommandLine(arguments, options);
    if (verdict.kind == CommandLineVerdict::Help) {
        std::fputs(usage.c_str(), stdout);
        std::fflush(stdout);
        std::exit(0);
    }
    if (verdict.kind == CommandLineVerdict::Refused) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program, verdict.reason.c_str(), program);
        std::exit(2);
    }
}

void enforceOptionsFile(const char* program, const std::string& fileName, const std::vector<ProgramOption>& options)
{
    FSH_Handle file = FSH_open(fileName.c_str(), 1);
    // A file that cannot be opened counts as having no options, and the program goes on.
    if (file == nullptr) {
        return;
    }
    std::string text;
    char buffer[4096];
    std::int32_t got = 0;
    // The text is gathered whole before it is checked, because a word can straddle two buffers. A
    // result of 0 or below ends the reading.
    while ((got = FSH_read(file, buffer, static_cast<std::int32_t>(sizeof buffer))) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    FSH_close(file);
    const CommandLineVerdict verdict = checkOptionsFileText(text, options);
    if (verdict.kind == CommandLineVerdict::Refused) {
        std::fprintf(stderr, "%s: %s: %s\nTry '%s --help'.\n", program, fileName.c_str(), verdict.reason.c_str(),
                     program);
        std::exit(2);
    }
}

// Port 0 is accepted.
std::string checkPortValue(const std::string& value)
{
    long port = 0;
    return parseDecimalValue(value, 65535, port) ? std::string() : "is no port from 0 to 65535";
}

std::string checkIpv4Value(const std::string& value)
{
    std::size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        // The last part runs to the end of the text, so a fifth number as in "1.2.3.4.5" leaves
        // "4.5" in it, which is refused because of its length or its dot. An empty part as in
        // "1..2.3" fails in parseDecimalValue.
        const std::size_t end = part < 3 ? value.find('.', start) : value.size();
        long number = 0;
        if (end == std::string::npos || end - start > 3 || !parseDecimalValue(value.substr(start, end - start), 255, number)) {
            return "is no IPv4 address a.b.c.d";
        }
        start = end + 1;
    }
    return std::string();
}

// An empty item in front of a comma is refused. An empty value has no items and passes here;
// checkValue has already turned it away.
std::string checkIpv4ListValue(const std::string& value)
{
    std::istringstream items(value);
    std::string item;
    while (std::getline(items, item, ',')) {
        if (!checkIpv4Value(item).empty()) {
            return "is no list of IPv4 addresses a.b.c.d,...";
        }
    }
    return std::string();
}

std::string checkIntegerListValue(const std::string& value)
{
    std::istringstream items(value);
    std::string item;
    while (std::getline(items, item, ',')) {
        char* end = nullptr;
        std::strtol(item.c_str(), &end, 10);
        // strtol leaves end at the first character it could not use, so "12x" is refused. The
        // empty item needs its own test, since there end already points at the terminator.
        if (item.empty() || *end != '\0') {
            return "is no list of numbers n,...";
        }
    }
    return std::string();
}

bool parseIdleSeconds(const std::string& text, long& seconds)
{
    // The order matters: seconds is written by the parsing before it is compared. For "0" it is
    // set to 0 although the result is false, so callers have to go by the result.
    return parseDecimalValue(text, 86400, seconds) && seconds >= 1;
}

std::string checkIdleSecondsValue(const std::string& value)
{
    long seconds = 0;
    return parseIdleSeconds(value, seconds) ? std::string() : "is no number of seconds from 1 to 86400";
}

std::string checkNetNameSetValue(const std::string& value)
{
    long set = 0;
    return parseDecimalValue(value, 4, set) ? std::string() : "is no net name set from 0 to 4";
}

// One shared definition of the "-cannet" entry; its range text has to agree with the limit in
// checkNetNameSetValue.
ProgramOption netNameSetOption()
{
    return {ProgramOptionForm::Spaced, "-cannet", "<n>",
            "the set of CAN net names, 0 to 4 (0, also when absent: MAIN/0, BOOM/0 ...)", &checkNetNameSetValue,
            false};
}

std::string checkSwitchValue(const std::string& value)
{
    return value == "0" || value == "1" ? std::string() : "is neither 0 nor 1";
}
