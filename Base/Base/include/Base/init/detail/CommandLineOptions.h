// CommandLineOptions: the program's options as one text, searched by name.
//
// An option is its name at the start of the text or right after a blank,
// tab or line feed, then optionally blanks, tabs or line feeds, the
// separator and the value:
//
//     App 10 -port = 19100 -bind=0.0.0.0
//
// find gives the position where the value begins (-1 when the option is
// absent). Only the first occurrence that starts a token counts: when it is
// not followed by the separator the option is absent, so a value on the
// command line wins over one from options.txt that follows it.
// getValue<std::uint16_t> reads an unsigned decimal number there as a stream does (leading blanks
// skipped, the number ends at the first non-digit); a value that is no
// number from 0 to 65535 throws zel::exception::NoSuchArgumentException
// whose argument text begins with the option name.
#ifndef BASE_INIT_DETAIL_COMMANDLINEOPTIONS_H
#define BASE_INIT_DETAIL_COMMANDLINEOPTIONS_H

#include <cstdint>
#include <string>

class CommandLineOptions {
public:
    explicit CommandLineOptions(std::string text, char tokenSeparator = ' ')
        : m_text(std::move(text)), m_tokenSeparator(tokenSeparator)
    {
    }

    const std::string& getText() const { return m_text; }

    long find(const std::string& name, const std::string& separator, long start) const;
    template <class T>
    T getValue(const std::string& name, long position) const;
    // The word that begins at the position (up to a blank, tab or line
    // feed, leading ones skipped).
    std::string getWord(long position) const;

private:
    std::string m_text;
    char m_tokenSeparator;
};

template <>
std::uint16_t CommandLineOptions::getValue<std::uint16_t>(const std::string& name, long position) const;

#endif
