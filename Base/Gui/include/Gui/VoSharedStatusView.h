// VoSharedStatusView: a large status view (VoLargeStatusView.h) whose rows
// come from the interpreter that every view of its module type shares: made
// by the first view, kept until the program ends. Showing subscribes and
// reading reads through it (VoModuleStatusView.h).
#ifndef GUI_VOSHAREDSTATUSVIEW_H
#define GUI_VOSHAREDSTATUSVIEW_H

#include "Gui/VoLargeStatusView.h"

template <class Interpreter>
class VoSharedStatusView : public VoLargeStatusView {
public:
    static Interpreter& interpreter()
    {
        // Never destroyed: the views of every page use it.
        static Interpreter* const s_interpreter = new Interpreter;
        return *s_interpreter;
    }

protected:
    VoSharedStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y, int align,
                       int font, bool inHtml, bool header, int channelRow, const IoModuleType& type,
                       const Request& request)
        : VoLargeStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, header, channelRow, type,
                            request)
    {
        interpreter();
    }

    void subscribeFamily() override { subscribeWith(interpreter()); }
    void readFamily() override { readWith(interpreter()); }
};

#endif
