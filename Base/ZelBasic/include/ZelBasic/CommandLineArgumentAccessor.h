// CommandLineArgumentAccessor: the program's arguments as the entry point
// received them (index 0 is the program name), and what the system reads
// from its command line: the module number (the first number after the
// program name), the module key (its low four bits) and numeric options.
//
//     int main(int argc, char** argv) {
//         CommandLineArgumentAccessor::store(argc, argv);
//         ...
//     // "App 17 -cannet: 2": module number 17, key 1, option -cannet 2.
#ifndef ZELBASIC_COMMANDLINEARGUMENTACCESSOR_H
#define ZELBASIC_COMMANDLINEARGUMENTACCESSOR_H

#include <cstdint>
#include <string>

class CommandLineArgumentAccessor {
public:
    // Replaces the stored arguments by argv[0 .. argc - 1]. argc < 0 throws
    // zel::assert::AssertGreaterEqualFailure<int> ("argc", threshold 0), a
    // null argv zel::assert::AssertNotNullFailure ("argv"); a null argument
    // is stored as an empty text.
    static void store(int argc, char** argv);

    // Whether store has been called.
    static bool isFilled();
    static int getCount();
    // The argument at index, an empty text outside 0..count-1.
    static std::string getArgument(int index);
    // The arguments after the program name, separated by blanks.
    static std::string getArgumentText();
};

// The module number written first on a command line (arguments after the
// program name): a decimal number, optionally signed, read as far as it
// goes ("17x" gives 17). 0 when the text does not start with a number; a
// number outside 0..65535 is a failed check and gives 0 too.
std::uint16_t parseModuleNumber(const char* argumentText);

// The value of a numeric option: when the name occurs in the text, the text
// from there is read as pairs of names and values separated by colons and
// blanks, and the value of the name is converted as a decimal number, or a
// hexadecimal one after "0x". 0 when the name or its value is missing or not
// a number.
std::int32_t parseCommandLineOption(const char* argumentText, const char* name);

// The module number of the stored command line, read at the first call
// after the arguments were stored and kept; 0 before.
std::uint16_t getCommandLineModuleNumber();
// The low four bits of the module number.
std::uint16_t getCommandLineModuleKey();
// parseCommandLineOption over the stored command line.
std::int32_t getCommandLineOption(const char* name);

#endif
