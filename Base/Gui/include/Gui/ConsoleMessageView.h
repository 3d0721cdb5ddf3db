// ConsoleMessageView: the console output of this module, or of the module
// item -100080 names, as a message view. The program registers the message
// sources: its own console's and those of other modules by module number.
#ifndef GUI_CONSOLEMESSAGEVIEW_H
#define GUI_CONSOLEMESSAGEVIEW_H

#include <cstdint>

#include "Gui/BaseMessageView.h"

// The console message sources the views show (not owned), created on first
// use.
namespace ConsoleMessageSources {

void setLocal(IMessageSource* source);
IMessageSource* getLocal();
// A module's entry; null keeps the module known without data.
void setModule(std::int32_t moduleNumber, IMessageSource* source);
// False when the module has no entry.
bool findModule(std::int32_t moduleNumber, IMessageSource*& source);

} // namespace ConsoleMessageSources

class ConsoleMessageView : public BaseMessageView {
public:
    ConsoleMessageView(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height);

    // Follows item -100080: the local console or the module's; an unknown
    // module, or one without data, is a failed check and the view keeps
    // its source.
    bool onActivate() override;
    IMessageSource* getSource() const { return m_source; }

private:
    IMessageSource* m_source;
};

#endif
