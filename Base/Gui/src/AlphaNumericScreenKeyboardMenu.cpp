#include "Gui/AlphaNumericScreenKeyboardMenu.h"

#include "Gfx/Gfx.h"
#include "Gui/AlphaNumericKeyboard.h"
#include "Gui/Draw.h"
#include "Gui/GuiInterface.h"
#include "Gui/GuiMails.h"
#include "Gui/GuiToolkit.h"
#include "Gui/MenuHandler.h"
#include "Gui/StrOutEdit.h"
#include "Gui/StringView.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace {

const char* const kAlphaMenuFile = "AlphaNumericScreenKeyboardMenu";
constexpr int kAlphaMenuColor = 13;

}  // namespace

AlphaNumericScreenKeyboardMenu::AlphaNumericScreenKeyboardMenu(long id, ZelProcessBase* process, bool popup,
                                                               bool showStatusBar, const DataBaseIdent& escapeIdent,
                                                               bool modal)
    : Menu(id, process, popup, showStatusBar, escapeIdent, modal), m_process(process)
{
    setBuffered(true);
    setBackColor(kAlphaMenuColor);
    m_keyboard = std::make_unique<AlphaNumericKeyboard>(1, process, DataBaseIdent::own(-100128), 0, 0, 100, 100, true);
    m_keyboard->setBackColor(kAlphaMenuColor);
    m_keyboard->m_textColor = 0;
    addControl(m_keyboard.get());
    m_promptView = std::make_unique<StringView>(1, process, DataBaseIdent::own(-100123), 0, 0, 100, -1, 0, 3, true);
    m_promptView->setBackColor(kAlphaMenuColor);
    addControl(m_promptView.get());
    m_parkingButton = std::make_unique<Button>(1, process, getScreenWidth(), getScreenHeight(), 0, 0, 0, true);
    addInitialControl(m_parkingButton.get());
}

AlphaNumericScreenKeyboardMenu::~AlphaNumericScreenKeyboardMenu() = default;

void AlphaNumericScreenKeyboardMenu::onBuild()
{
    const int itemIds[2] = {-100126, -100127};
    std::unique_ptr<StrOutEdit>* edits[2] = {&m_edit8, &m_edit16};
    for (int i = 0; i < 2; ++i) {
        auto edit = std::make_unique<StrOutEdit>(1, m_process, DataBaseIdent::own(itemIds[i]), 100, 100, 32, -1, 0, 5, true);
        edit->addBinding(DataBaseIdent::own(-100120), -1);
        edit->setEditBackColor(15);
        edit->setUseScreenKeyboard(false);
        edit->setBuffered(true);
        *edits[i] = std::move(edit);
    }
    m_promptView->setWidth(2 * m_keyboard->getKeyWidth() + 2 * m_keyboard->getColumnSpacing() - 1);
    // The keys join the menu here, before the menu prepares its controls.
    m_keyboard->prepareOnce();
}

void AlphaNumericScreenKeyboardMenu::onActivate()
{
    DataBaseAccess db;
    bool ok = false;
    const std::int32_t target = db.getLong(DataBaseIdent::own(-100120), ok);
    const std::int32_t limit = db.getLong(DataBaseIdent::own(-100122), ok);
    m_cornerBitmapId = db.getLong(DataBaseIdent::own(-100124), ok);
    if (m_edit != nullptr) {
        removeControl(m_edit);
        m_edit = nullptr;
    }
    StrOutEdit* edit = m_edit8.get();
    if (target != 0) {
        const int type = itemValueType(DataBaseIdent::own(target));
        if (type == 3) {
            edit = m_edit8.get();
        } else if (type == 4) {
            edit = m_edit16.get();
        } else {
            DebugInfo::reportAssert(kAlphaMenuFile, 131);
            // No edit for this request: the menu closes with the escape key
            // that follows.
            if (m_process != nullptr) {
                gui::postToProcess(m_process->getProcessIdent(), KeyMail(-3, false));
            }
            return;
        }
        edit->setMaxLength(limit);
    }
    m_edit = edit;
    m_edit->setSelectable(false);
    addControl(m_edit);
    // The edit follows the target item now, not only on its next change.
    m_edit->onDataBaseChange(DataBaseIdent::own(-100120));
    const int w = getScreenWidth();
    const int h = getScreenHeight();
    const int kw = m_keyboard->getKeyWidth();
    const int kh = m_keyboard->getKeyHeight();
    const int cs = m_keyboard->getColumnSpacing();
    m_keyboard->setX((w - m_keyboard->getWidth()) / 2);
    m_keyboard->setY(h - m_keyboard->getHeight() - 30);
    m_edit->setX(m_keyboard->getX() + 3 * (kw + cs));
    m_edit->setY(m_keyboard->getY() + (kh - m_edit->getHeight()) / 2);
    m_edit->setWidth(5 * kw + 4 * cs);
    m_promptView->setX(m_keyboard->getX() + kw + cs);
    m_promptView->setY(m_keyboard->getY());
    m_edit->holdText();
    m_edit->beginEdit(target != 0 ? target : -1, true);
    m_lastKey = -1;
}

void AlphaNumericScreenKeyboardMenu::onDeactivate()
{
    if (m_edit != nullptr) {
        m_edit->releaseText();
    }
}

void AlphaNumericScreenKeyboardMenu::close()
{
    if (GuiInterface::hasGuiProcess()) {
        GuiInterface::getMenuHandler()->back();
    }
}

void AlphaNumericScreenKeyboardMenu::paint()
{
    // Drawn in the back buffer, then the panel is copied to the screen.
    gfxSelectTarget(1);
    const int kx = m_keyboard->getX();
    const int ky = m_keyboard->getY();
    const int panelHeight = getScreenHeight() - ky - 10;
    drawBevelFrame(kx - 10, ky - 10, m_keyboard->getWidth() + 20, panelHeight, false, kAlphaMenuColor,
                   kAlphaMenuColor);
    GuiControl* focused = getFocusedControl();
    for (int i = 0; i < getControlCount(); ++i) {
        getControl(i)->paint(true);
    }
    if (focused != nullptr) {
        focused->invalidate();
        focused->paint(true);
    }
    if (m_cornerBitmapId != 0) {
        gfxSetTextColors(0, kAlphaMenuColor);
        gfxDrawBitmap(m_cornerBitmapId, kx, ky);
    }
    gfxCopyToScreen(kx - 10, ky - 10, m_keyboard->getWidth() + 20, panelHeight);
    gfxSelectTarget(0);
}

bool AlphaNumericScreenKeyboardMenu::handleKey(int key, bool up)
{
    if (m_edit == nullptr) {
        // A failed request: nothing to type into; the menu closes.
        if (!up) {
            close();
        }
        return true;
    }
    switch (key) {
    case -31:
        m_keyboard->selectLettersLayout();
        focusControl(m_parkingButton.get());
        break;
    case -30:
        m_keyboard->selectDigitsLayout();
        focusControl(m_parkingButton.get());
        break;
    case -29:
        m_keyboard->toggleCaps();
        focusControl(m_parkingButton.get());
        break;
    case -7:
    case -6:
        if (m_lastKey == -2) {
            m_edit->handleKey(key, up);
            break;
        }
        [[fallthrough]];
    case -5:
    case -4:
        if (!up) {
            navigate(key);
            m_lastKey = key;
        }
        return true;
    case -2:
        if (m_lastKey != -2) {
            m_keyboard->handleKey(-2, up);
            break;
        }
        [[fallthrough]];
    default:
        m_edit->handleKey(key, up);
        if (key == -3 || key == -2) {
            close();
        }
        break;
    }
    if (!up) {
        m_lastKey = key;
    }
    return true;
}
