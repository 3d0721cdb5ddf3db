// IKeyConsole: what the key map's console modes do on the program's
// console. ProgramKeyConsole works on the console command line
// (ConsoleCommander) and the console's message window (PrintList).
#ifndef BASE_KEYS_IKEYCONSOLE_H
#define BASE_KEYS_IKEYCONSOLE_H

#include <cstdint>

class IKeyConsole {
public:
    virtual ~IKeyConsole() = default;
    // Clears the input line and shows the command prompt ">" "_".
    virtual void openCommandLine() = 0;
    // A key of the command line; true when the line is finished.
    virtual bool commandKey(std::int32_t code) = 0;
    // The scroll-back view: freezes the live output; one step to older or
    // newer lines; back to the live output.
    virtual void enterScrollBack() = 0;
    virtual void scrollOlder() = 0;
    virtual void scrollNewer() = 0;
    virtual void leaveScrollBack() = 0;
};

class ProgramKeyConsole : public IKeyConsole {
public:
    void openCommandLine() override;
    bool commandKey(std::int32_t code) override;
    void enterScrollBack() override;
    void scrollOlder() override;
    void scrollNewer() override;
    void leaveScrollBack() override;
};

#endif
