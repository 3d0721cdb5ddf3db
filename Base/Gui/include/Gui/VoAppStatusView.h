// VoAppStatusView: a row of the status of a control node (application,
// display or CCI module) that item -100012 selects; showing also takes
// element 1 of the item as the second selected unit. Rows: 0 the module
// name of the second selected unit; 1 the state; 2 the version: the
// expected text of the node's module type (0 APP_SW_VERSION, 1
// DISP_SW_VERSION, 6 CCI_SW_VERSION, another type none) when the unit's
// version text equals it, else the version text, "(", the expected text,
// ", ", the version text and ")"; 3 "-"; 4 the emergency row; 5 the
// unit's number text; 6 and 7 the hardware part and serial numbers of the
// unit. The version and number texts need the installed configuration set;
// without one those rows stay empty.
//
// Nothing is subscribed; every display tick draws the view again.
#ifndef GUI_VOAPPSTATUSVIEW_H
#define GUI_VOAPPSTATUSVIEW_H

#include "Gui/VoBaseStatusView.h"

class VoAppStatusView : public VoBaseStatusView {
public:
    VoAppStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y, int align,
                    int font, bool inHtml);

    // The number text of the module as the software versions give it;
    // empty without the configuration set.
    static ZelString numberText(int moduleNumber);

protected:
    void subscribeFamily() override;
    void unsubscribeFamily() override {}
    void readFamily() override {}
    bool rowText(int row, ZelStringUC& text) override;
};

#endif
