#include "Gui/VoModuleStatusView.h"

VoModuleStatusView::VoModuleStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                       int y, int align, int font, bool inHtml, const IoModuleType& type)
    : VoBaseStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml),
      m_type(&type)
{
}

void VoModuleStatusView::subscribeFamily()
{
    subscribeStatus(*m_type, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoModuleStatusView::unsubscribeFamily()
{
    unsubscribeStatus(*m_type, hasSecondNumber(), secondIndex(), unitIndex());
}
