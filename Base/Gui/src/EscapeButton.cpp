/*
 * A button that also answers the key codes -2 and -23 by posting a key mail with code -3 to its
 * owner's process.
 */
#include "Gui/EscapeButton.h"

#include "Gui/GuiMails.h"
#include "ZelGeneral/process/ZelProcessBase.h"

EscapeButton::EscapeButton(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height,
                           int textId, int font)
    : Button(requiredLevel, process, x, y, width, height, textId, font, false)
{
    m_name = "EscButton";
    m_selectable = true;
}

bool EscapeButton::handleKeyDown(int key)
{
    if (key != -2 && key != -23) {
        return false;
    }
    // Without an owner nothing is posted, yet the key counts as handled.
    if (m_owner != nullptr) {
        gui::postToProcess(m_owner->getProcessIdent(), KeyMail(-3, false));
    }
    return true;
}
