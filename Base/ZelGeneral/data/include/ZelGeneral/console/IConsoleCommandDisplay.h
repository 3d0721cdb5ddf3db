// IConsoleCommandDisplay: where the console commander shows what is typed
// (the console's command line) and prints its lines. The program's display
// is the console behind the print list (PrintListCommandDisplay).
#ifndef ZELGENERAL_CONSOLE_ICONSOLECOMMANDDISPLAY_H
#define ZELGENERAL_CONSOLE_ICONSOLECOMMANDDISPLAY_H

class IConsoleCommandDisplay {
public:
    virtual ~IConsoleCommandDisplay();
    virtual void putCommandChar(char c) = 0;
    virtual void clearCommandLine() = 0;
    virtual void printLine(const char* text) = 0;
    // Characters of a console line.
    virtual int getLineLength() = 0;
};

// The console of the program's print list.
class PrintListCommandDisplay : public IConsoleCommandDisplay {
public:
    void putCommandChar(char c) override;
    void clearCommandLine() override;
    void printLine(const char* text) override;
    int getLineLength() override;
};

#endif
