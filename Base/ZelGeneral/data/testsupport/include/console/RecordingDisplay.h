// Test double of the console's command line: keeps what is shown on it as
// text (a backspace is kept as '\b') and the printed lines.
#ifndef ZELGENERAL_TESTS_CONSOLE_RECORDINGDISPLAY_H
#define ZELGENERAL_TESTS_CONSOLE_RECORDINGDISPLAY_H

#include <string>
#include <vector>

#include "ZelGeneral/console/IConsoleCommandDisplay.h"

class RecordingDisplay : public IConsoleCommandDisplay {
public:
    void putCommandChar(char c) override { shown.push_back(c); }
    void clearCommandLine() override { shown.clear(); }
    void printLine(const char* text) override { lines.push_back(text); }
    int getLineLength() override { return 75; }

    std::string shown;
    std::vector<std::string> lines;
};

#endif
