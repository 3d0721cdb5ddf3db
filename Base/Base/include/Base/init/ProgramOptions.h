// The program options: the stored command-line arguments joined by single
// blanks, then, when "options.txt" on the application disk can be opened, a
// blank, the whole file and another blank (CommandLineOptions). Options on
// the command line therefore win over the file.
//
//   getCommandLineOptions: the process-wide options, made on first use
//     under the singleton mutex and never changed.
//   getPortOption: "-port=<n>", the base port of the network set-up;
//     19000 when absent. A value that is no number from 0 to 65535 throws
//     NoSuchArgumentException.
//   getBindOption: "-bind=<a.b.c.d>", the address the network host binds
//     to, as an EndPointIp4 address value; 127.0.0.1 when absent (0.0.0.0
//     serves a real network). A value that is no IPv4 address throws
//     NoSuchArgumentException.
#ifndef BASE_INIT_PROGRAMOPTIONS_H
#define BASE_INIT_PROGRAMOPTIONS_H

#include <cstdint>
#include <string>

#include "Base/init/detail/CommandLineOptions.h"
#include "Hw/OsShell.h"

// The options text of a command line and the options file of the disk that
// the OS shell names (null: the process-wide OS shell).
std::string buildProgramOptionsText(const std::string& commandLine, zel::hw::IOsShell* osShell);

const CommandLineOptions& getCommandLineOptions();

std::uint16_t getPortOption(const CommandLineOptions& options);
std::uint16_t getPortOption();
std::uint32_t getBindOption(const CommandLineOptions& options);
std::uint32_t getBindOption();

#endif
