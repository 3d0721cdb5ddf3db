/*
 * Joins the stored command line and the contents of options.txt into one text and reads the port
 * and the bind address from it. The command line comes first and CommandLineOptions::find stops at
 * the first hit, so an argument overrides the same option in the file. The getters without a
 * parameter use the process-wide options, whose text is built once in the ProcessOptions
 * constructor; the others work on the options they are given.
 */
#include "Base/init/ProgramOptions.h"

#include <cstdlib>

#include "Hw/file_shell.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/NoSuchArgumentException.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace {

std::string storedCommandLine()
{
    std::string line;
    for (int i = 0; i < CommandLineArgumentAccessor::getCount(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += CommandLineArgumentAccessor::getArgument(i);
    }
    return line;
}

// The process-wide options, for the singleton.
class ProcessOptions : public CommandLineOptions {
public:
    ProcessOptions() : CommandLineOptions(buildProgramOptionsText(storedCommandLine(), nullptr)) {}
};

// "a.b.c.d" with numbers 0..255 to the address value; false otherwise.
bool parseAddress(const std::string& text, std::uint32_t& address)
{
    std::uint32_t value = 0;
    std::size_t at = 0;
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) {
            if (at >= text.size() || text[at] != '.') {
                return false;
            }
            ++at;
        }
        std::size_t digits = 0;
        std::uint32_t number = 0;
        // Stopping at four digits keeps number at 9999 or below, so it cannot overflow before the
        // range test.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4) {
            number = number * 10 + static_cast<std::uint32_t>(text[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || number > 255) {
            return false;
        }
        value |= number << (8 * octet);
    }
    address = value;
    return at == text.size();
}

} // namespace

std::string buildProgramOptionsText(const std::string& commandLine, zel::hw::IOsShell* osShell)
{
    std::string text = commandLine;
    const ZelFileInfo info(FILE_TYPE_DISK, DISK_APPLICATION, ZelString("options.txt"), FORMAT_STANDARD,
                           FSH_isUpperCaseNames(), osShell);
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(info);
    // Without a readable options.txt the command line alone is the option text.
    if (!file || !file->open(ZelText::BinaryRead)) {
        return text;
    }
    // Keeps the last argument and the first word of the file apart; without it both would run into
    // one token.
    text += ' ';
    try {
        char c = 0;
        while (file->readChar(c)) {
            text += c;
        }
    } catch (...) {
        // The file is closed on this path too before the exception goes on to the caller.
        file->close();
        throw;
    }
    file->close();
    text += ' ';
    return text;
}

const CommandLineOptions& getCommandLineOptions()
{
    return *Singleton<ProcessOptions>::getInstance();
}

std::uint16_t getPortOption(const CommandLineOptions& options)
{
    const long at = options.find("-port", "=", 0);
    // 19000 applies when the option is absent. One that is present but unreadable ends in a
    // NoSuchArgumentException instead of the default.
    return at < 0 ? 19000 : options.getValue<std::uint16_t>("-port", at);
}

std::uint16_t getPortOption()
{
    return getPortOption(getCommandLineOptions());
}

std::uint32_t getBindOption(const CommandLineOptions& options)
{
    const long at = options.find("-bind", "=", 0);
    if (at < 0) {
        return 0x0100007Fu;
    }
    std::uint32_t address = 0;
    if (!parseAddress(options.getWord(at), address)) {
        throw zel::exception::NoSuchArgumentException(__FILE__, __LINE__, "-bind is no IPv4 address");
    }
    return address;
}

std::uint32_t getBindOption()
{
    return getBindOption(getCommandLineOptions());
}
