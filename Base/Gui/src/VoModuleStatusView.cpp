#include "Gui/VoModuleStatusView.h"

VoModuleStatusView::VoModuleStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                       int y, int align, int font, bool inHtml, StatusModuleKind kind)
    : VoBaseStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml), m_kind(kind)
{
}

void VoModuleStatusView::subscribeFamily()
{
    subscribeStatus(m_kind, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoModuleStatusView::unsubscribeFamily()
{
    unsubscribeStatus(m_kind, hasSecondNumber(), secondIndex(), unitIndex());
}
