/*
 * Sends a fixed command to a process, or raises an event at a listener, when one of two keys
 * reaches the button. For a process, handleKeyDown works out the receiving module at each press
 * from the target's module type and, for one type, from the index kept in m_boundModule.
 * produceHtml puts the same command and target into a form.
 */
#include "Gui/CommandButton.h"

#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcessBase.h"

CommandButton::CommandButton(int requiredLevel, ZelProcessBase* process, int commandId, int target, int x, int y,
                             int width, int height, int textId, int font, bool inHtml, bool repaintOnFocusOut)
    : Button(requiredLevel, process, x, y, width, height, textId, font, inHtml), m_mail(commandId),
      m_commandId(commandId), m_target(target), m_repaintOnFocusOut(repaintOnFocusOut)
{
    m_name.format("CmdID : %ld", static_cast<long>(commandId));
}

CommandButton::CommandButton(int requiredLevel, ZelProcessBase* process, int commandId, int target, int x, int y,
                             int width, int height, int bitmapId, bool inHtml, bool repaintOnFocusOut)
    : Button(requiredLevel, process, x, y, width, height, bitmapId, inHtml), m_mail(commandId),
      m_commandId(commandId), m_target(target), m_repaintOnFocusOut(repaintOnFocusOut)
{
    m_name.format("CmdID : %ld", static_cast<long>(commandId));
}

bool CommandButton::handleKeyDown(int key)
{
    if (key != -2 && key != -23) {
        return false;
    }
    if (m_target == kListenerTarget) {
        // Without a listener nothing happens, and the key is reported as not handled.
        if (m_pListener == nullptr) {
            return false;
        }
        m_pListener->onControlEvent(this);
        return true;
    }
    const zel::IModuleInfo* info = ModuleInfoProvider::instance()->getModuleInfo();
    // The module lookup needs a full address before the type is known, so the index of the own
    // module serves first. Two types replace it below; a receiver of another type keeps it.
    ProcessIdent receiver(m_target, 0, info->getModuleIndex());
    const std::int32_t moduleNumber = ProcessMap::instance()->getModuleNumber(receiver);
    const std::int32_t moduleType = info->getModuleTypeOf(moduleNumber);
    if (moduleType == controlunit::kBoomType) {
        receiver.setModuleIndex(m_boundModule);
    } else if (moduleType == controlunit::kCciType) {
        receiver.setModuleIndex(0);
    }
    // The sender is the button's own process: the GUI process obeys level
    // commands only from its own buttons.
    const ProcessIdent sender = m_owner != nullptr ? m_owner->getProcessIdent() : ProcessIdent();
    ZelMail sendBuffer(m_owner != nullptr ? sender.getProcessId() : ProcessIdent::kNoProcess,
                       m_owner != nullptr ? sender.getInstance() : -1);
    // m_mail holds the command from construction on and is written into a new buffer at each
    // press.
    m_mail.toMail(sendBuffer);
    MailServer::instance()->send(receiver, sendBuffer);
    return true;
}

void CommandButton::setIndex(int index)
{
    m_boundModule = index;
    GuiControl::setIndex(index);
}

void CommandButton::changeIndex(int index, int moduleType)
{
    // Only an index meant for this module type redirects the command; setIndex, in contrast, takes
    // over whatever index it gets.
    if (moduleType == controlunit::kBoomType) {
        m_boundModule = index;
    }
    GuiControl::changeIndex(index, moduleType);
}

void CommandButton::focusOut()
{
    // A button that is not focused returns at once, so a repeated call asks for no second repaint.
    if (!m_focused) {
        return;
    }
    m_focused = false;
    if (m_repaintOnFocusOut) {
        requestRepaint();
    }
}

bool CommandButton::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    m_htmlFormatter->setFontSize(m_font);
    m_htmlFormatter->setPosition(m_x, m_y, 0, m_width, m_height);
    ZelString ids;
    // Both numbers travel in the hidden field, as the visible submit button carries just a dot.
    // Command 5 for target 12 gives the field value cmdbtnid 5 procid 12.
    ids.format("%d procid %d", m_commandId, m_target);
    out = "<FORM ";
    out += m_htmlFormatter->getStyle();
    out += "ACTION=\"commandButton.fn\" METHOD=\"POST\"><INPUT TYPE=\"SUBMIT\" VALUE=\".\"><INPUT TYPE=\"HIDDEN\" "
           "NAME=\"commandbutton\" VALUE=\" cmdbtnid ";
    out += ids;
    out += "\"></FORM>";
    return true;
}
