// CommandLineCheck: the arguments a program accepts, its usage text and the
// check of a command line against them, made before the program touches
// anything.
//
//     App [<module number>] [-cannet <n>] [-port=<n>] ...
//
// An argument is one of
//   - a flag ("-nonetmaster"), written exactly;
//   - an assigned option ("-hvkport=4600"), the name, "=" and the value in
//     one argument;
//   - a spaced option ("-cannet 2", "-cannet:2", "-cannet: 2"), the name and
//     the value separated by a colon, blanks or both;
//   - the number, one argument that starts with a digit (or a sign and a
//     digit), at most once.
// "--help" or "-h" anywhere asks for the usage text. Anything else, a second
// number, an option without its value or a value that its check refuses is
// refused with a line that names the argument and says what is wrong.
#ifndef BASE_INIT_COMMANDLINECHECK_H
#define BASE_INIT_COMMANDLINECHECK_H

#include <string>
#include <vector>

enum class ProgramOptionForm { Flag, Assigned, Spaced, Number };

struct ProgramOption {
    ProgramOptionForm form;
    // The name with its leading '-'; empty for the number.
    const char* name;
    // The value as the usage shows it ("<port>"); empty for a flag.
    const char* value;
    const char* description;
    // Empty when the value is good, else what is wrong with it ("is no port
    // from 1 to 65533"); null accepts any value that is not empty.
    std::string (*check)(const std::string& value);
    // Only as the first argument.
    bool firstOnly;
};

struct CommandLineVerdict {
    enum Kind { Run, Help, Refused };
    Kind kind = Run;
    // For Refused: what is wrong, one line without the program name.
    std::string reason;
};

// The arguments after the program name.
CommandLineVerdict checkCommandLine(const std::vector<std::string>& arguments,
                                    const std::vector<ProgramOption>& options);

// The options file's text checked as a command line is: its words (split
// at blanks, tabs and line feeds, as the options text is read) are the
// arguments, where an option's name, its "=" and its value may also stand
// apart ("-port = 19100"). Only assigned options can stand in the file;
// any other word, "--help" among them, is an unknown option.
CommandLineVerdict checkOptionsFileText(const std::string& text, const std::vector<ProgramOption>& options);

// "Usage: <synopsis>", a blank line, one line per option (the form, then its
// description), and the settings text when it is not empty.
std::string formatUsage(const std::string& synopsis, const std::vector<ProgramOption>& options,
                        const std::string& settings);

// Checks the command line of argc/argv against the options: for Help prints
// the usage on the standard output and ends the program with 0; for Refused
// prints "<program>: <reason>" and "Try '<program> --help'." on the standard
// error and ends it with 2; returns for Run.
void enforceCommandLine(int argc, char** argv, const char* program, const std::string& usage,
                        const std::vector<ProgramOption>& options);
// The same for the options file of that name (a path the file shell
// opens), when it can be read: a refusal prints "<program>: <file>:
// <reason>" and the hint, and ends the program with 2.
void enforceOptionsFile(const char* program, const std::string& fileName, const std::vector<ProgramOption>& options);

// Value checks shared by the programs.
std::string checkPortValue(const std::string& value);      // 0 to 65535
std::string checkIpv4Value(const std::string& value);      // a.b.c.d, each 0 to 255
std::string checkIpv4ListValue(const std::string& value);  // a.b.c.d,...
std::string checkIntegerListValue(const std::string& value);
std::string checkNetNameSetValue(const std::string& value);  // 0 to 4
std::string checkSwitchValue(const std::string& value);      // 0 or 1
std::string checkIdleSecondsValue(const std::string& value); // 1 to 86400

// "-cannet <n>", the set of CAN net names that the module information reads
// (0 to 4; 0, also when absent, is MAIN/0, BOOM/0 ...), for every program.
ProgramOption netNameSetOption();

// The decimal value of a text of digits only, at most max; false when it is
// no such number.
bool parseDecimalValue(const std::string& text, long max, long& value);
// An idle time in seconds, 1 to 86400 (a day: in milliseconds it stays
// within 32 bits); false when the text is no such number.
bool parseIdleSeconds(const std::string& text, long& seconds);

#endif
