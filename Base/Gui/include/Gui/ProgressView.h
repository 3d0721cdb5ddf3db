// ProgressView: a one-character spinner bound to a long item. On each
// update tick it turns one frame ("-", "\", "|", "/") while the item holds
// -36 and shows "-" otherwise. It takes no focus.
#ifndef GUI_PROGRESSVIEW_H
#define GUI_PROGRESSVIEW_H

#include "Gui/GuiControl.h"

class ProgressView : public GuiControl {
public:
    static constexpr std::int32_t kBusy = -36;

    ProgressView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int font);

    void onUpdateRequest(int timerId) override;
    void draw() override;
    bool onActivate() override { return true; }
    int getFrame() const { return m_frame; }

private:
    int m_spinFont;
    int m_frame = 0;
};

#endif
