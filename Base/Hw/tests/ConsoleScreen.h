// Test helper: the console drawing layer in plain-line mode over a temporary
// stream, reset before and after each test.
#ifndef HW_TESTS_CONSOLESCREEN_H
#define HW_TESTS_CONSOLESCREEN_H

#include <cstdio>
#include <string>

#include "Hw/Cprin.h"

class ConsoleScreen {
public:
    explicit ConsoleScreen(bool terminal = false) : m_stream(std::tmpfile())
    {
        Cprin_resetForTesting();
        Cprin_setOutput(m_stream, terminal);
    }
    ~ConsoleScreen()
    {
        Cprin_resetForTesting();
        Cprin_setOutput(stdout, false);
        std::fclose(m_stream);
    }
    ConsoleScreen(const ConsoleScreen&) = delete;
    ConsoleScreen& operator=(const ConsoleScreen&) = delete;

    // Everything written to the stream so far.
    std::string output()
    {
        std::fflush(m_stream);
        std::string text;
        std::rewind(m_stream);
        for (int c = std::fgetc(m_stream); c != EOF; c = std::fgetc(m_stream)) {
            text.push_back(static_cast<char>(c));
        }
        return text;
    }
private:
    std::FILE* m_stream;
};

#endif
