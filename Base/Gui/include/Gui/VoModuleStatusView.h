// VoModuleStatusView: what the status views of the I/O modules with status
// items of their own type (ModuleStatusSubscriptions.h) share: showing
// subscribes the type's status items of the selected unit, hiding cancels
// the subscription. The views whose interpreter takes exclusions subscribe
// only while the unit answers and prepare the interpreter for the unit
// (subscribeWith); they read it only while the unit answers (readWith).
#ifndef GUI_VOMODULESTATUSVIEW_H
#define GUI_VOMODULESTATUSVIEW_H

#include "Gui/ModuleStatusSubscriptions.h"
#include "Gui/VoBaseStatusView.h"

// A row of a module's status page: the view's row and its label's text id.
struct StatusPageRow {
    int row;
    int label;
};

class VoModuleStatusView : public VoBaseStatusView {
protected:
    VoModuleStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y, int align,
                       int font, bool inHtml, const IoModuleType& type);

    void subscribeFamily() override;
    void unsubscribeFamily() override;

    template <class Interpreter>
    void subscribeWith(Interpreter& interpreter)
    {
        if (hasData()) {
            VoModuleStatusView::subscribeFamily();
        }
        interpreter.initExclusions(hasSecondNumber(), unitNumber(), secondIndex());
    }
    template <class Interpreter>
    void readWith(Interpreter& interpreter)
    {
        if (hasData()) {
            interpreter.update(hasSecondNumber(), secondIndex(), unitIndex());
        }
    }

private:
    const IoModuleType* m_type;
};

#endif
