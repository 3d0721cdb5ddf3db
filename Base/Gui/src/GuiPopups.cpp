/*
 * Prepares popups by writing their texts and values to database items, and sends the operator's
 * answer back to the process that asked. Requests that cannot be shown yet wait in a queue filled
 * by hold and emptied by takeHeld. show remembers one requester, and answer uses it up.
 */
#include "Gui/GuiPopups.h"

#include "Base/Mail/GuiPopupMail.h"
#include "Gui/GuiMails.h"
#include "Gui/GuiToolkit.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace {

const char* const kGuiPopupsFile = "Base/Gui/Source/Gui/GuiPopups";

// The value of the input item: the id of the item to be entered.
std::int32_t inputValue(std::int32_t inputItem)
{
    DataBaseAccess db;
    bool ok = false;
    const std::int32_t value = db.getLong(DataBaseIdent::own(inputItem), ok);
    // -1 marks an item that could not be read.
    return ok ? value : -1;
}

// Popups with an input item and those without use separate sets of items; the set not chosen keeps
// its former values.
void writeInfoItems(std::int32_t textId, std::int32_t bitmapId, std::int32_t inputItem)
{
    DataBaseAccess db;
    if (inputItem != -1) {
        db.setLong(DataBaseIdent::own(-100134), textId);
        db.setLong(DataBaseIdent::own(-100135), bitmapId);
        db.setLong(DataBaseIdent::own(-100136), inputValue(inputItem));
    } else {
        db.setLong(DataBaseIdent::own(-100137), textId);
        db.setLong(DataBaseIdent::own(-100138), bitmapId);
    }
}

}  // namespace

// At kHeldLimit waiting requests a further one is reported and refused; those already held stay.
bool GuiPopups::hold(const ZelMail& request)
{
    if (m_held.size() >= kHeldLimit) {
        DebugInfo::reportAssertValue(kGuiPopupsFile, 60, static_cast<std::int32_t>(m_held.size()));
        return false;
    }
    m_held.push_back(request);
    return true;
}

// Oldest request first. On false the caller's mail is left untouched.
bool GuiPopups::takeHeld(ZelMail& request)
{
    if (m_held.empty()) {
        return false;
    }
    request = m_held.front();
    m_held.pop_front();
    return true;
}

// Returns the id of the menu to show, word 1 of the mail. A second show before an answer replaces
// the remembered requester.
std::int32_t GuiPopups::show(const GuiPopupMail& popup)
{
    m_pending = true;
    m_requester = popup.getWord(3);
    m_answerValue = popup.getWord(6);
    DataBaseAccess db;
    db.setLong(DataBaseIdent::own(-100001), popup.getWord(4));
    db.setLong(DataBaseIdent::own(-100002), popup.getWord(5));
    db.setStringUC(DataBaseIdent::own(-100060), popup.getText());
    writeInfoItems(popup.getWord(4), popup.getWord(8), popup.getWord(7));
    return popup.getWord(1);
}

// The input item holds the id of another item, and that other item's type picks the menu: -35 for
// a long, -36 for a double. No requester is recorded here.
std::int32_t GuiPopups::showEventInfo(const EventInfoMail& info)
{
    writeInfoItems(info.textId, info.bitmapId, info.itemId);
    if (info.itemId == -1) {
        return -31;
    }
    switch (itemValueType(DataBaseIdent::own(inputValue(info.itemId)))) {
    case DB_KIND_LONG: return -35;
    case DB_KIND_DOUBLE: return -36;
    default: return -31;
    }
}

void GuiPopups::answer(ZelProcessBase& from, std::int32_t code)
{
    if (!m_pending) {
        return;
    }
    // Cleared before the reply, so a second command for the same popup sends nothing.
    m_pending = false;
    if (m_requester == 0) {
        return;  // nobody waits for this popup's answer
    }
    GuiPopupMail reply;
    reply.setWord(2, code);
    // The requester gets its own word 6 back beside the code.
    reply.setWord(6, m_answerValue);
    from.send(ProcessIdent(m_requester), reply);
}
