// ConsoleCommandEdit: a one-line console. Enter starts a line after the
// prompt "> ", and so does a character typed while no command waits for its
// result (the line then holds it); characters overwrite (or insert after the insert key), the
// arrows, home, end, backspace and delete edit it, up and down (and -21,
// -22: the oldest and newest) browse the lines of the last 20 commands that
// were carried out. Enter sends the command to the console commander of
// this module, or of the module item -100080 names, and the line stays
// until the commander's result item reads non-zero: then "OK" (1, the line
// joins the history) or "????" shows, and the item is set back to 0.
#ifndef GUI_CONSOLECOMMANDEDIT_H
#define GUI_CONSOLECOMMANDEDIT_H

#include <deque>

#include "Gui/GuiControl.h"
#include "ZelBasic/ZelString.h"

class ConsoleCommandEdit : public GuiControl {
public:
    static constexpr int kHistoryCapacity = 20;
    static constexpr std::int32_t kOwnResultItem = -100020;
    static constexpr std::int32_t kLocalCommander = -1001;

    ConsoleCommandEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height);

    void onUpdateRequest(int timerId) override;
    bool onActivate() override;
    bool focusIn() override;
    void focusOut() override;
    void draw() override;
    bool handleKeyDown(int key) override;

    void sendCommand(const ZelString& command);

    const ZelString& getText() const { return m_text; }
    const ZelString& getCommand() const { return m_command; }
    const std::deque<ZelString>& getHistory() const { return m_history; }
    int getCursor() const { return m_cursor; }
    bool isEditing() const { return m_editing; }
    bool isReady() const { return m_ready; }

private:
    DataBaseIdent resultItem() const;
    void show(long historyPosition);

    bool m_editing = false;
    bool m_browsing = false;
    int m_cursor = 0;
    bool m_insert = false;
    ZelString m_text;
    ZelString m_command;
    std::deque<ZelString> m_history;
    long m_historyPos = -1;
    bool m_ready = true;
    std::int32_t m_targetModule = -1;
};

#endif
