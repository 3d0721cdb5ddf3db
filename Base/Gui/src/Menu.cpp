/*
 * Runs one screen or popup of controls: it activates and paints them, keeps track of the focus,
 * and routes keys, jog clicks, mouse actions and database changes to them. Controls are held as
 * plain pointers in the order they were added, and m_focusIndex and m_initialFocus are positions
 * in that list. Input goes to the focused control first; what it does not take can move the focus.
 * build prepares the controls, activate and deactivate bracket the time on screen, and paint
 * redraws the whole screen after invalidate. One status bar is shared by the menus.
 */
#include "Gui/Menu.h"

#include "Gfx/Gfx.h"
#include "Gui/Draw.h"
#include "Gui/GuiControl.h"
#include "Gui/GuiControlLayout.h"
#include "Gui/GuiMails.h"
#include "Gui/GuiToolkit.h"
#include "Gui/StatusBarView.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace {

const char* const kMenuFile = "Base/Gui/Source/Gui/Menu";

int g_maxControls = 150;
// Set by the first menu constructed; from then on setMaxControls is refused.
bool g_menuBuilt = false;
StatusBarView* g_statusBar = nullptr;  // lives as long as the program

}  // namespace

Menu::Menu(long id, ZelProcessBase* process, bool popup, bool showStatusBar, const DataBaseIdent& escapeIdent,
           bool modal)
    : m_modal(popup && modal), m_indexIdent(DataBaseIdent::own(-1)), m_process(process), m_escapeIdent(escapeIdent),
      m_showStatusBar(showStatusBar), m_popup(popup), m_slots(g_maxControls), m_id(id)
{
    g_menuBuilt = true;
    // The first menu creates the bar with its own process, and later menus use the same one.
    if (g_statusBar == nullptr) {
        g_statusBar = new StatusBarView(1, process, 5, 430, 634, 47);
    }
    m_controls.reserve(static_cast<std::size_t>(m_slots));
}

// The controls are plain pointers and are not deleted here.
Menu::~Menu() = default;

void Menu::setMaxControls(int count)
{
    if (g_menuBuilt) {
        DebugInfo::reportAssert(kMenuFile, 54);
        return;
    }
    g_maxControls = count;
}

int Menu::getMaxControls() { return g_maxControls; }
StatusBarView* Menu::getStatusBar() { return g_statusBar; }
int Menu::getPopupWidth() { return 300; }
int Menu::getPopupHeight() { return 200; }

GuiControl* Menu::getControl(int position) const
{
    // An out-of-range position gives null. That covers an empty menu, where the focus index may be
    // 0, and an initial focus of -1.
    return position >= 0 && position < getControlCount() ? m_controls[static_cast<std::size_t>(position)] : nullptr;
}

GuiControl* Menu::getFocusedControl() const
{
    return getControl(m_focusIndex);
}

int Menu::positionOf(const GuiControl* control) const
{
    for (int i = 0; i < getControlCount(); ++i) {
        if (m_controls[static_cast<std::size_t>(i)] == control) {
            return i;
        }
    }
    return -1;
}

void Menu::addControl(GuiControl* control)
{
    // A menu that is full reports the control and does not attach it. It also forgets the initial
    // focus, so activate falls back to its other choices.
    if (getControlCount() >= m_slots) {
        DebugInfo::reportAssert(kMenuFile, 140);
        m_initialFocus = -1;
        return;
    }
    m_controls.push_back(control);
    control->attachMenu(this);
}

void Menu::addInitialControl(GuiControl* control)
{
    addControl(control);
    // Has no effect if addControl refused the control, since it is then not found in the list.
    setInitialControl(control);
}

void Menu::addControls(const GuiControlLayout& layout)
{
    const std::vector<GuiControl*>& controls = layout.getControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        addControl(controls[i]);
        if (static_cast<int>(i) == layout.getInitialFocus()) {
            // The layout's number counts within the layout, so the position is looked up again:
            // its control 1, added after 3 others, is position 4 here.
            setInitialControl(controls[i]);
        }
    }
}

// Takes the control out and keeps both stored positions on the controls they named: with the focus
// at 4, removing position 2 makes it 3. If the focused control itself goes, the index stays and
// names the one that followed. A control that is not in the menu is reported and nothing changes.
void Menu::removeControl(GuiControl* control)
{
    const int position = positionOf(control);
    if (position < 0) {
        DebugInfo::reportAssert(kMenuFile, 1001);
        return;
    }
    m_controls.erase(m_controls.begin() + position);
    if (m_focusIndex > position) {
        --m_focusIndex;
    }
    if (m_initialFocus > position) {
        --m_initialFocus;
    } else if (m_initialFocus == position) {
        m_initialFocus = -1;
    }
    // The focused last control gone: the focus moves to the new last one.
    if (m_focusIndex >= getControlCount()) {
        m_focusIndex = getControlCount() > 0 ? getControlCount() - 1 : 0;
    }
    control->detachMenu(this);
}

void Menu::focusControl(GuiControl* control)
{
    const int position = positionOf(control);
    if (position < 0) {
        return;
    }
    if (GuiControl* focused = getFocusedControl()) {
        // The old control gives up the focus before the new one takes it.
        focused->releaseFocus();
    }
    m_focusIndex = position;
    control->takeFocus();
}

void Menu::setInitialControl(GuiControl* control)
{
    const int position = positionOf(control);
    if (position >= 0) {
        m_initialFocus = position;
    }
}

void Menu::build()
{
    // Runs first so that controls added in it are prepared by the loop below.
    onBuild();
    for (GuiControl* control : m_controls) {
        control->prepareOnce();
    }
    if (g_statusBar != nullptr) {
        g_statusBar->prepareOnce();
    }
}

bool Menu::anyIndexedBinding() const
{
    for (GuiControl* control : m_controls) {
        if (control->usesIndexedBinding()) {
            return true;
        }
    }
    return false;
}

// Stops at the first control that accepts the focus; if none does, the focus index stays as it
// was.
void Menu::focusFirstTaker()
{
    for (int i = 0; i < getControlCount(); ++i) {
        if (m_controls[static_cast<std::size_t>(i)]->takeFocus()) {
            m_focusIndex = i;
            return;
        }
    }
}

// Brings the menu on screen. The controls are activated before the focus is settled, in this
// order: the initial control if asked for, then the control that had the focus before, then the
// first one that accepts it.
void Menu::activate(bool useInitial)
{
    onActivate();
    for (GuiControl* control : m_controls) {
        control->activate(false);
    }
    if (m_showStatusBar && g_statusBar != nullptr) {
        g_statusBar->activate(false);
    }
    if (!m_controls.empty()) {
        GuiControl* initial = getControl(m_initialFocus);
        if (useInitial && initial != nullptr && initial->takeFocus()) {
            GuiControl* focused = getFocusedControl();
            // The two can be the same control, which must then not lose the focus it has just
            // taken.
            if (focused != nullptr && focused != initial) {
                focused->releaseFocus();
            }
            m_focusIndex = m_initialFocus;
        } else if (GuiControl* focused = getFocusedControl(); focused == nullptr || !focused->takeFocus()) {
            focusFirstTaker();
        }
    }
    DataBaseAccess db;
    // The index item is subscribed only when some control depends on it. deactivate tests the same
    // condition, so the set of such controls should not change between the two calls.
    if (anyIndexedBinding() && m_process != nullptr && db.getDataBase() != nullptr) {
        db.subscribe(m_indexIdent, m_process->getProcessIdent(), false, true);
    }
    // Makes the next paint draw the background and force the controls.
    m_backgroundPainted = false;
}

void Menu::deactivate()
{
    for (GuiControl* control : m_controls) {
        control->deactivate(false);
    }
    if (m_showStatusBar && g_statusBar != nullptr) {
        g_statusBar->deactivate(false);
    }
    DataBaseAccess db;
    if (anyIndexedBinding() && m_process != nullptr && db.getDataBase() != nullptr) {
        db.unsubscribe(m_indexIdent, m_process->getProcessIdent(), true);
    }
    if (GuiControl* focused = getFocusedControl()) {
        focused->releaseFocus();
    }
    // Called last, when the controls are inactive and the focus is released.
    onDeactivate();
}

// Moves the focus on when its holder no longer accepts it. takeFocus on the focused control
// doubles as the test: true means nothing has to change. Only the new holder is painted here.
void Menu::repairFocus()
{
    GuiControl* focused = getFocusedControl();
    if (focused == nullptr || focused->takeFocus()) {
        return;
    }
    focused->releaseFocus();
    for (int i = 0; i < getControlCount(); ++i) {
        GuiControl* control = m_controls[static_cast<std::size_t>(i)];
        if (control->takeFocus()) {
            m_focusIndex = i;
            control->paint(false);
            return;
        }
    }
}

void Menu::onDataBaseChange(const DataBaseIdent& changed)
{
    for (GuiControl* control : m_controls) {
        control->onDataBaseChange(changed);
    }
    // Checked after the controls have seen the change, so the answer reflects their new state.
    repairFocus();
}

void Menu::changeIndex(int index, int moduleType)
{
    for (GuiControl* control : m_controls) {
        control->changeIndex(index, moduleType);
    }
    repairFocus();
}

void Menu::rebindDataBase(int index, int moduleType)
{
    for (GuiControl* control : m_controls) {
        control->rebindDataBase(index, moduleType);
    }
}

void Menu::onUpdateRequest(int timerId)
{
    for (GuiControl* control : m_controls) {
        control->onUpdateRequest(timerId);
    }
}

void Menu::invalidate()
{
    for (GuiControl* control : m_controls) {
        control->invalidate();
    }
    if (m_showStatusBar && g_statusBar != nullptr) {
        g_statusBar->invalidate();
    }
    m_backgroundPainted = false;
}

// Paints the background once after activation or invalidate and forces the other controls that
// time; later calls leave it to each control what to redraw. Only a full screen goes through the
// back buffer, never a popup.
void Menu::paint()
{
    bool forced = false;
    bool selectedBackBuffer = false;
    if (!m_backgroundPainted) {
        forced = true;
        if (!m_popup) {
            if (m_buffered) {
                gfxSelectTarget(1);
                selectedBackBuffer = true;
            }
            gfxPaintBackground(m_backColor);
        } else {
            for (GuiControl* control : m_controls) {
                // Gives the controls the same background number as the popup frame drawn below.
                control->setBackColor(1);
            }
            if (m_largePopup) {
                drawBevelFrame(0, 0, 640, 480, false, 1, 1);
            } else {
                drawBevelFrame(getScreenWidth() / 2 - getPopupWidth() / 2, getScreenHeight() / 5, getPopupWidth(),
                               getPopupHeight(), false, 1, 1);
            }
        }
        m_backgroundPainted = true;
    }
    GuiControl* focused = getFocusedControl();
    for (GuiControl* control : m_controls) {
        if (control != focused) {
            control->paint(forced);
        }
    }
    // Painted after its neighbours, and invalidated first, so that whatever it draws over them
    // ends on top.
    if (focused != nullptr) {
        focused->invalidate();
        focused->paint(forced);
    }
    if (m_showStatusBar && g_statusBar != nullptr) {
        g_statusBar->paint(false);
    }
    if (selectedBackBuffer) {
        // The copy must come before target 0 is selected again, and it shows the finished picture
        // in one go.
        gfxCopyToScreen(0, 0, 640, 480);
        gfxSelectTarget(0);
    }
}

bool Menu::handleKey(int key, bool up)
{
    if (m_controls.empty()) {
        return false;
    }
    GuiControl* focused = getFocusedControl();
    if (focused != nullptr && focused->hasFocus() && focused->handleKey(key, up)) {
        return true;
    }
    // Key releases do not navigate, so one key stroke moves the focus once.
    return up ? false : navigate(key);
}

// Handles the keys the focused control left over. For -7 to -4 it looks for the nearest selectable
// control in one direction, comparing centres. True means the key is used up; false leaves it to
// the caller.
bool Menu::navigate(int key)
{
    GuiControl* focused = getFocusedControl();
    if (key >= -7 && key <= -4) {
        if (focused == nullptr) {
            return true;
        }
        const long long cx = focused->getCentreX();
        const long long cy = focused->getCentreY();
        int winner = -1;
        long long best = 0;
        for (int i = 0; i < getControlCount(); ++i) {
            GuiControl* control = m_controls[static_cast<std::size_t>(i)];
            if (i == m_focusIndex || !control->isSelectable(false)) {
                continue;
            }
            const long long dx = control->getCentreX() - cx;
            const long long dy = control->getCentreY() - cy;
            if (dx == 0 && dy == 0) {
                continue;
            }
            bool candidate = false;
            long long distance = 0;
            switch (key) {
            // Sideways moves weigh the vertical offset 40 times, so controls in the same row win:
            // one at dx 100, dy 0 scores 10000, one at dx 20, dy 20 scores 400 + 16000 = 16400.
            case -7: candidate = dx > 0; distance = dx * dx + 40 * dy * dy; break;
            case -6: candidate = dx < 0; distance = dx * dx + 40 * dy * dy; break;
            case -5: candidate = dy > 0; distance = dy * dy + 3 * dx * dx; break;
            default: candidate = dy < 0; distance = dx * dx + dy * dy; break;
            }
            // A tie keeps the control added earlier, because only a smaller distance replaces the
            // winner.
            if (candidate && (winner < 0 || distance < best)) {
                winner = i;
                best = distance;
            }
        }
        if (winner >= 0) {
            focused->releaseFocus();
            m_focusIndex = winner;
            m_controls[static_cast<std::size_t>(winner)]->takeFocus();
            paint();
        }
        // The key counts as used even when there is no control in that direction.
        return true;
    }
    // Gives the focus back to a control that lost it while m_focusIndex still points there, as
    // after a press on empty ground in handleMouse.
    if (key == -2) {
        if (focused != nullptr && focused->isSelectable(false) && !focused->hasFocus()) {
            focused->takeFocus();
            paint();
            return true;
        }
        return false;
    }
    if (key == -3) {
        // Without a bound item the key goes on to the caller.
        if (m_escapeIdent.id == DataBaseIdent::kNoId) {
            return false;
        }
        // A bound menu is left only while its item reads true.
        DataBaseAccess db;
        bool ok = false;
        // With no database, or an item that reads false, the result is true: the key is swallowed
        // and the menu stays.
        const bool leave = db.getDataBase() != nullptr && db.getBool(m_escapeIdent, ok);
        return !leave;
    }
    return false;
}

// Moves the focus to the next selectable control, wrapping at the ends. Only the sign of steps
// counts, so 5 clicks still move one place.
bool Menu::moveFocus(int steps)
{
    if (m_controls.empty()) {
        return true;
    }
    const int count = getControlCount();
    const int dir = steps > 0 ? 1 : -1;
    int position = m_focusIndex;
    // At most one full round, so a menu with nothing selectable ends the loop with the focus
    // unchanged.
    for (int looked = 0; looked < count; ++looked) {
        // Adding count keeps the result from going negative: with 4 controls, stepping back from 0
        // gives (-1 + 4) % 4 = 3.
        position = ((position + dir) % count + count) % count;
        GuiControl* control = m_controls[static_cast<std::size_t>(position)];
        if (control->isSelectable(false)) {
            if (GuiControl* focused = getFocusedControl()) {
                focused->releaseFocus();
            }
            m_focusIndex = position;
            control->takeFocus();
            paint();
            break;
        }
    }
    return true;
}

bool Menu::jog(int clicks)
{
    if (m_controls.empty()) {
        return false;
    }
    GuiControl* focused = getFocusedControl();
    // A control that uses the clicks itself, by returning true, keeps the focus where it is.
    if (focused != nullptr && focused->jog(clicks)) {
        return true;
    }
    return moveFocus(clicks);
}

// Routes a press (0), release (1) or drag (2). A pending status bar release comes first, then the
// focused control, then on a press the other controls, then the status bar. A press that meets no
// selectable control ends by closing a popup or dropping the focus.
void Menu::handleMouse(int x, int y, int action)
{
    GuiControl* statusBar = m_showStatusBar ? g_statusBar : nullptr;
    // The release goes to the bar that took the press, even if the pointer has left it.
    if (statusBar != nullptr && m_statusBarPressed && action == 1) {
        statusBar->mouseAction(x, y, 1);
        m_statusBarPressed = false;
        statusBar->invalidate();
        statusBar->paint(false);
        return;
    }
    GuiControl* f = getFocusedControl();
    // The release also reaches the focused control wherever the pointer is, so it can finish what
    // a press began.
    if (f != nullptr && f->isSelectable(false) && f->hasFocus() && action == 1) {
        f->mouseAction(x, y, 1);
        f->invalidate();
        f->paint(false);
        return;
    }
    // A drag belongs to the control that took the press, wherever the
    // pointer goes: a lever's knob dragged past its field's edge in one quick
    // motion goes to the end of its travel instead of staying where it was.
    if (f != nullptr && f->isSelectable(false) && f->hasFocus() && (action == 2 || f->contains(x, y))) {
        f->mouseAction(x, y, action);
        paint();
        return;
    }
    if (action == 0) {
        // Searched from the last control back, so of two that overlap the one added later gets the
        // press.
        for (int i = getControlCount() - 1; i >= 0; --i) {
            GuiControl* control = m_controls[static_cast<std::size_t>(i)];
            if (control->isSelectable(false) && control->contains(x, y)) {
                if (!control->hasFocus()) {
                    if (f != nullptr) {
                        f->releaseFocus();
                    }
                    m_focusIndex = i;
                    control->takeFocus();
                }
                control->mouseAction(x, y, 0);
                paint();
                return;
            }
        }
    }
    if (statusBar != nullptr && statusBar->contains(x, y)) {
        if (action == 0 || action == 1) {
            statusBar->mouseAction(x, y, action);
        }
        // A press on the bar is not finished here: it continues to the code below, which treats it
        // like a press beside the controls.
        if (action != 0) {
            return;
        }
        m_statusBarPressed = true;
    }
    if (action != 0) {
        return;
    }
    if (m_popup) {
        if (m_process != nullptr) {
            // Posts the same key -3 that navigate handles, so a bound escape item decides here too
            // whether the popup may be left.
            gui::postToProcess(m_process->getProcessIdent(), KeyMail(-3, false));
        }
    } else if (f != nullptr) {
        // m_focusIndex is kept, so key -2 or the next activation can return the focus to this
        // control.
        f->releaseFocus();
        f->invalidate();
        f->paint(false);
    }
}

bool Menu::produceHtml(ZelString& out, int context)
{
    out = "";
    for (GuiControl* control : m_controls) {
        ZelString text;
        // A control that returns false adds nothing, not even an empty line.
        if (control->produceHtml(text, context)) {
            out += "    ";
            out += text;
            out += "\n";
        }
    }
    return true;
}

int Menu::getMinRequiredLevel() const
{
    // Starting value and also the answer when no control has a lower level. Controls at -1 do not
    // count: levels 3, -1 and 5 give 3.
    int lowest = 9;
    for (GuiControl* control : m_controls) {
        const int level = control->getRequiredLevel();
        if (level != -1 && level < lowest) {
            lowest = level;
        }
    }
    return lowest;
}
