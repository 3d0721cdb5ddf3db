#include "Gui/ProgressView.h"

#include "Gfx/Gfx.h"

namespace {
const char* const kSpinnerFrames[] = {"-", "\\", "|", "/"};
}  // namespace

ProgressView::ProgressView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                           int font)
    : GuiControl(requiredLevel, process, item, x, y, 0, 0, -1, false), m_spinFont(font)
{
    m_selectable = false;
}

void ProgressView::onUpdateRequest(int timerId)
{
    if (timerId != m_updateTimerId) {
        return;
    }
    bool ok = false;
    const std::int32_t value = m_db.getLong(m_valueIdent, ok);
    m_valueValid = ok;
    m_frame = value == kBusy ? (m_frame + 1) % 4 : 0;
    redraw();
}

void ProgressView::draw()
{
    selectFont(m_spinFont);
    gfxSetTextAlign(1);
    applyTextColors(0);
    drawText(kSpinnerFrames[m_frame], 1, m_x, m_y, false);
}
