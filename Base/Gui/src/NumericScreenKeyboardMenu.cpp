#include "Gui/NumericScreenKeyboardMenu.h"

#include "Base/globalization/StringTable.h"
#include "Gfx/Gfx.h"
#include "Gui/Draw.h"
#include "Gui/GuiInterface.h"
#include "Gui/GuiToolkit.h"
#include "Gui/LongEdit.h"
#include "Gui/MenuHandler.h"
#include "Gui/ScreenKeyboard.h"
#include "Gui/StrBaseView.h"
#include "Gui/StringView.h"
#include "ZelGeneral/database/DataBaseAccess.h"

NumericScreenKeyboardMenu::NumericScreenKeyboardMenu(long id, ZelProcessBase* process, bool popup,
                                                     bool showStatusBar, const DataBaseIdent& escapeIdent,
                                                     bool modal)
    : Menu(id, process, popup, showStatusBar, escapeIdent, modal), m_process(process)
{
    setBuffered(true);
    setBackColor(kMenuColor);
    selectFont(3);
    int w = 0;
    gfxGetTextExtent("X", 1, &w, &m_charHeight);
    m_keyboard = std::make_unique<NumericKeyboard>(1, process, DataBaseIdent::own(-1), 0, 0, 100, 100, true);
    m_keyboard->setBackColor(kMenuColor);
    addControl(m_keyboard.get());
    m_label = std::make_unique<StringView>(1, process, DataBaseIdent::own(-100123), 0, 0, 100, -1, 0, 3, true);
    m_label->setBackColor(kMenuColor);
    addControl(m_label.get());
    m_parkingButton = std::make_unique<Button>(1, process, getScreenWidth(), getScreenHeight(), 0, 0, 0, true);
    addInitialControl(m_parkingButton.get());
}

NumericScreenKeyboardMenu::~NumericScreenKeyboardMenu() = default;

void NumericScreenKeyboardMenu::onBuild()
{
    m_defaultTarget =
        std::make_unique<LongEdit>(1, m_process, DataBaseIdent::own(-100125), 0, 0, 3, 0, 0, -100121, 0, 5, true);
    m_defaultTarget->addBinding(DataBaseIdent::own(-100120), -1);
    m_defaultTarget->setEditBackColor(15);
    // The keys join the menu here, before the menu prepares its controls.
    m_keyboard->prepareOnce();
    m_label->setWidth(2 * m_keyboard->getKeyWidth() + m_keyboard->getColumnSpacing());
}

void NumericScreenKeyboardMenu::onActivate()
{
    DataBaseAccess db;
    bool ok = false;
    m_promptTextId = db.getLong(DataBaseIdent::own(-100124), ok);
    if (!ok) m_promptTextId = 0;
    m_secondPrompt = db.getLong(DataBaseIdent::own(-100123), ok);
    if (!ok) m_secondPrompt = -1;
    if (m_target == nullptr) {
        m_target = m_defaultTarget.get();
    }
    addControl(m_target);
    m_target->setSelectable(false);
    const int w = getScreenWidth();
    const int h = getScreenHeight();
    const int kx = m_target->getX() > w / 2 ? 50 : w - 50 - m_keyboard->getWidth();
    const int ky = h - 30 - m_keyboard->getHeight();
    m_keyboard->setX(kx);
    m_keyboard->setY(ky);
    m_target->getAlignAndFont(m_savedAlign, m_savedFont);
    m_target->setAlignAndFont(0, m_target->getDigits() > 10 ? 3 : 5);
    m_savedX = m_target->getX();
    m_savedY = m_target->getY();
    m_savedWidth = m_target->getWidth();
    m_target->setX(kx);
    m_target->setY(ky - 10 - m_target->getHeight());
    m_target->setWidth(m_keyboard->getWidth());
    m_savedColor = m_target->getEditBackColor();
    m_target->setEditBackColor(15);
    const bool noPrompt = m_promptTextId == 0 && m_secondPrompt == -1;
    m_label->setY(noPrompt ? m_target->getY() : m_target->getY() - 2 * m_charHeight);
    m_label->setX(kx + m_keyboard->getKeyWidth() + m_keyboard->getColumnSpacing());
    m_target->beginTyping();
}

void NumericScreenKeyboardMenu::onDeactivate()
{
    if (m_target == nullptr) {
        return;
    }
    m_target->setSelectable(true);
    m_target->setX(m_savedX);
    m_target->setY(m_savedY);
    m_target->setWidth(m_savedWidth);
    m_target->setAlignAndFont(m_savedAlign, m_savedFont);
    m_target->setEditBackColor(m_savedColor);
    m_target->focusOut();
    removeControl(m_target);
    m_target = nullptr;
}

void NumericScreenKeyboardMenu::paint()
{
    gfxSelectTarget(1);
    const int labelY = m_label->getY();
    const int frameX = (m_target != nullptr ? m_target->getX() : m_keyboard->getX()) - 10;
    const int frameW = m_keyboard->getWidth() + 20;
    const int frameH = getScreenHeight() - labelY - 10;
    setFillColor(kMenuColor);
    fillRectangle(frameX, labelY - 10, frameW, frameH);
    for (int i = 0; i < getControlCount(); ++i) {
        getControl(i)->paint(true);
    }
    if (m_promptTextId != 0) {
        ZelStringUC text;
        zel::globalization::StringTable::instance()->getText(m_promptTextId, text);
        selectFont(3);
        gfxSetTextAlign(0);
        gfxSetTextColors(0, kMenuColor);
        gfxDrawTextW(textUnits(text), static_cast<int>(text.getLength()), m_keyboard->getX(), labelY, false);
    }
    gfxCopyToScreen(frameX, labelY - 10, frameW, frameH);
    gfxSelectTarget(0);
}

bool NumericScreenKeyboardMenu::handleKey(int key, bool up)
{
    if (m_target != nullptr) {
        m_target->handleKey(key, up);
    }
    if ((key == -2 || key == -3) && GuiInterface::hasGuiProcess()) {
        GuiInterface::getMenuHandler()->back();
    }
    return true;
}
