// EscapeButton: a button that leaves the current menu as the escape key
// does: Enter or a pointer click (-2, -23) posts key -3 down to its owning
// process. It ignores every other key and is never put into the HTML form.
#ifndef GUI_ESCAPEBUTTON_H
#define GUI_ESCAPEBUTTON_H

#include "Gui/Button.h"

class EscapeButton : public Button {
public:
    EscapeButton(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int textId,
                 int font);

    bool handleKeyDown(int key) override;
};

#endif
