/*
 * Shows one simulated operator panel and turns key strokes, double clicks and dial steps into
 * changes of the simulated items. The view's constructor looks the panel up in OpSim and builds
 * the controls for its levers, keys, LEDs, sliders, locks and dials, keeping them in its own list.
 * The controls hold plain pointers to the simulated items, so those items have to outlive the
 * view. Controls with a LED remember the value they last drew and repaint on an update request
 * only when it differs.
 */
#include "HelvikBase/oppanel/OpPanelView.h"

#include <cstdint>

#include "Gfx/Gfx.h"
#include "Gui/MatrixLayout.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikBase/oppanel/LeverControls.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "HelvikBase/oppanel/SimulatedOpPanel.h"
#include "HelvikBase/oppanel/SimulatedOpPanelKey.h"
#include "Hw/PrintList.h"

void drawLedSquare(int x, int y, bool on)
{
    setFillColor(on ? OpPanelButton::kLedOnColor : OpPanelButton::kLedOffColor);
    fillRectangle(x, y, 5, 5);
    gfxSelectPen(0, false);
    gfxFrameRect(x, y, 5, 5);
}

// The shackle is three lines above a filled body of 8 by 7 pixels. shift moves only the shackle,
// so a non-zero value sets it sideways from the body.
void drawPadlock(int x, int y, int bodyColor, int shift)
{
    gfxSelectPen(bodyColor, false);
    gfxDrawLine(x + 1 + shift, y + 4, x + 1 + shift, y + 1);
    gfxDrawLine(x + 1 + shift, y + 1, x + 6 + shift, y + 1);
    gfxDrawLine(x + 6 + shift, y + 1, x + 6 + shift, y + 4);
    setFillColor(bodyColor);
    fillRectangle(x, y + 4, 8, 7);
}

// A null key is accepted: the button then starts with bitmap 0, and pressing it changes only its
// own state.
OpPanelButton::OpPanelButton(int requiredLevel, ZelProcessBase* process, SimulatedOpPanelKey* key, int x, int y,
                             int width, int height)
    : Button(requiredLevel, process, x, y, width, height, key != nullptr ? key->getBitmapId() : 0, false),
      m_key(key), m_watch(kLatchWindowMs, 0)
{
    m_selectable = true;
    m_pressedColor = 13;
}

// Keeps the button's own state and the simulated key in step. It does not repaint, so the handlers
// that reach it invalidate and paint afterwards.
void OpPanelButton::press(bool pressed)
{
    m_pressed = pressed;
    if (m_key != nullptr) {
        m_key->setPressed(pressed);
    }
}

// Two select strokes within the watch's window toggle the latch. The first key-down starts the
// watch and presses, and its key-up releases. The second key-down latches, and its key-up then
// leaves the key held. The same double stroke on a latched button clears the latch, and the final
// key-up releases the key.
bool OpPanelButton::handleKeyDown(int key)
{
    if (!isPanelSelectKey(key)) {
        return false;
    }
    if (m_watch.isRunning() && !m_watch.isExpired()) {
        toggleLatch();
        // Clearing the watch makes a third key-down begin a new window instead of toggling the
        // latch again.
        m_watch.stop();
        m_watch.reset();
    } else {
        m_watch.start();
        press(true);
    }
    invalidate();
    paint(false);
    return true;
}

bool OpPanelButton::handleKeyUp(int key)
{
    if (!isPanelSelectKey(key)) {
        return false;
    }
    if (!m_latched) {
        press(false);
        invalidate();
        paint(false);
    }
    return true;
}

void OpPanelButton::onMouseDoubleClick(int, int)
{
    toggleLatch();
    invalidate();
    paint(false);
}

// Setting the latch presses the key, but clearing it does not release it. The release is left to
// handleKeyUp() or focusOut(), which act only on an unlatched button.
void OpPanelButton::toggleLatch()
{
    m_latched = !m_latched;
    if (m_latched) {
        press(true);
    }
}

void OpPanelButton::focusOut()
{
    Button::focusOut();
    // Without this release a key held down while the focus moves away could stay pressed, because
    // its key-up may not arrive here. A latched key is meant to survive the loss of focus.
    if (!m_latched && m_pressed) {
        press(false);
    }
    invalidate();
    paint(false);
}

void OpPanelButton::onUpdateRequest(int)
{
    // draw() is what stores m_ledShown, so the difference persists until the button has really
    // been drawn. While it is hidden, draw() returns early and the next request tries again.
    if (m_key != nullptr && m_key->getLed() != nullptr && m_key->getLed()->getValue() != m_ledShown) {
        invalidate();
        paint(false);
    }
}

void OpPanelButton::draw()
{
    if (!isVisible()) {
        return;
    }
    if (m_key != nullptr) {
        // The key can replace the bitmap through the reference. It is offered the bitmap stored by
        // the previous draw, not the one given at construction, so a replacement carries over from
        // draw to draw.
        int bitmap = m_bitmapId;
        m_key->adjustBitmap(bitmap);
        m_bitmapId = bitmap;
    }
    Button::draw();
    // The LED square and the padlock come after the base class has drawn, so that they lie on top
    // of the button face.
    if (m_key != nullptr && m_key->getLed() != nullptr) {
        m_ledShown = m_key->getLed()->getValue();
        drawLedSquare(m_x + 2, m_y + 2, m_ledShown);
    }
    if (m_latched) {
        // The padlock body is 8 pixels wide, so starting 10 pixels from the right edge leaves a
        // gap of 2.
        drawPadlock(m_x + m_width - 10, m_y + 2, 6, 0);
    }
}

OpPanelLedView::OpPanelLedView(int requiredLevel, ZelProcessBase* process, SimulatedOpPanelLed* led, int x, int y,
                               int width, int height)
    : GuiControl(requiredLevel, process, x, y, width, height, false), m_led(led)
{
}

void OpPanelLedView::draw()
{
    if (!isVisible() || m_led == nullptr) {
        return;
    }
    setFillColor(m_backColor);
    fillRectangle(m_x, m_y, m_width, m_height);
    // Bitmap 0 means no picture. Otherwise the picture is centred: in a view 30 wide, a bitmap 16
    // wide starts 7 pixels from the left.
    if (m_led->bitmapId != 0) {
        int bw = 0;
        int bh = 0;
        gfxGetBitmapSize(m_led->bitmapId, &bw, &bh);
        gfxSetTextColors(2, 15);
        gfxDrawBitmap(m_led->bitmapId, m_x + (m_width - bw) / 2, m_y + (m_height - bh) / 2);
    }
    gfxSelectPen(0, false);
    gfxFrameRect(m_x, m_y, m_width, m_height);
    // A LED without an output still gets its background, picture and frame, just no state square.
    if (m_led->output != nullptr) {
        m_shown = m_led->output->getValue();
        drawLedSquare(m_x + 2, m_y + 2, m_shown);
    }
}

void OpPanelLedView::onUpdateRequest(int)
{
    if (m_led != nullptr && m_led->output != nullptr && m_led->output->getValue() != m_shown) {
        invalidate();
        paint(false);
    }
}

// A null dial gives zero steps and a zero increment; value() then reads 0.0 and step() does
// nothing.
OpPanelJogDialEdit::OpPanelJogDialEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int radius,
                                       OpPanelJogDial* dial)
    : PanelJogDialEdit(requiredLevel, process, x, y, radius, dial != nullptr ? dial->stepsPerTurn : 0,
                       dial != nullptr ? dial->increment : 0),
      m_dial(dial)
{
}

double OpPanelJogDialEdit::value() const
{
    return m_dial != nullptr && m_dial->value != nullptr ? m_dial->value->getValue() : 0.0;
}

void OpPanelJogDialEdit::step(int delta)
{
    if (m_dial != nullptr && m_dial->value != nullptr) {
        // The step is added to the current value without any limit at this point.
        m_dial->value->setValue(m_dial->value->getValue() + delta);
    }
}

OpPanelSliderLockEdit::OpPanelSliderLockEdit(int requiredLevel, ZelProcessBase* process, int x, int y,
                                             ISimLeverAxis* first, ISimLeverAxis* second)
    : PanelSliderLockEdit(requiredLevel, process, x, y, first, second)
{
    // Both axes keep a pointer to this control from here on. The destructor withdraws it, so the
    // axes must still exist when the control is destroyed.
    if (m_first != nullptr) {
        m_first->addObserver(this);
    }
    if (m_second != nullptr) {
        m_second->addObserver(this);
    }
}

OpPanelSliderLockEdit::~OpPanelSliderLockEdit()
{
    if (m_first != nullptr) {
        m_first->removeObserver(this);
    }
    if (m_second != nullptr) {
        m_second->removeObserver(this);
    }
}

// Only notes which axis has moved. The copying waits for onUpdateRequest(), so no deflection is
// written from inside a notification.
void OpPanelSliderLockEdit::update(Observable& observable)
{
    if (m_first != nullptr && &observable == m_first->getObservable()) {
        m_firstChanged = true;
    } else if (m_second != nullptr && &observable == m_second->getObservable()) {
        m_secondChanged = true;
    }
}

void OpPanelSliderLockEdit::onUpdateRequest(int)
{
    // Both flags are taken even when the lock is open; otherwise a move made while unlocked would
    // be copied as soon as the lock closes. If both axes have moved since the last request, the
    // first one wins.
    const bool first = m_firstChanged.exchange(false);
    const bool second = m_secondChanged.exchange(false);
    if (isLocked() && m_first != nullptr && m_second != nullptr) {
        if (first) {
            m_second->setDeflection(m_first->getDeflection());
        } else if (second) {
            m_first->setDeflection(m_second->getDeflection());
        }
        // The copy notifies the other axis; it is not a move of its own.
        m_firstChanged = false;
        m_secondChanged = false;
    }
    invalidate();
    paint(false);
}

// Stores the control in m_owned and returns a plain pointer of its real type, which is then handed
// to a grid or to addChild(). The cast is valid because the element was created as T just before.
template <class T, class... Args>
T* OpPanelView::own(Args&&... args)
{
    m_owned.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return static_cast<T*>(m_owned.back().get());
}

void OpPanelView::addGrid(std::unique_ptr<GuiControlLayout> layout)
{
    // Moving the unique_ptr afterwards does not move the layout itself, so the reference passed
    // here stays valid.
    addLayout(*layout);
    m_layouts.push_back(std::move(layout));
}

OpPanelView::OpPanelView(int requiredLevel, ZelProcessBase* process, int panelNumber, int x, int y, int width,
                         int height, int)
    : ControlContainer(requiredLevel, process, x, y, width, height, false)
{
    SimulatedOpPanel* panel = nullptr;
    if (OpSim::instance()->getPanel(panelNumber, panel)) {
        bool placed = false;
        // Stops at the first lever that has a position. Only -1 in both coordinates counts as
        // unplaced, so left -1 with top 20 is a placed lever.
        for (std::int32_t slot = 0; slot < panel->getLeverCount() && !placed; ++slot) {
            OpPanelLever* lever = nullptr;
            panel->getLever(slot, lever);
            printText("Use ml: left:%ld, top:%ld", static_cast<long>(lever->getLeft()),
                      static_cast<long>(lever->getTop()));
            placed = lever->getLeft() != -1 || lever->getTop() != -1;
        }
        // One placed lever is enough to give every lever its own grid. With none placed, a single
        // lever control serves the whole panel.
        if (!placed) {
            addChild(own<OpPanelLeverEdit>(requiredLevel, process, panel, 10, 10));
        } else {
            for (std::int32_t slot = 0; slot < panel->getLeverCount(); ++slot) {
                OpPanelLever* lever = nullptr;
                panel->getLever(slot, lever);
                auto grid = std::make_unique<MatrixLayout>(lever->getLeft(), lever->getTop(), kCell, kCell);
                grid->setColumnWidth(1, 140);
                for (std::int32_t b = 0; b < OpPanelLever::kButtons; ++b) {
                    SimulatedOpPanelKey* key = lever->getButton(b);
                    if (key != nullptr) {
                        // The cell is given as row, then column, as for the keys below. Buttons 0
                        // to 2 fill column 0 and later ones column 2, on either side of the lever
                        // in the wide column 1. Button 4, for example, lands in row 1, column 2.
                        grid->add(b % 3, b < 3 ? 0 : 2,
                                  own<OpPanelButton>(requiredLevel, process, key, 0, 0, kButtonSize, kButtonSize), 1,
                                  1);
                    }
                }
                auto* group = own<OpPanelLeverEdit>(requiredLevel, process, lever);
                group->setX(10);
                group->setY(0);
                grid->add(0, 1, group, 1, 1);
                addGrid(std::move(grid));
            }
        }
        auto keys = std::make_unique<MatrixLayout>(10, placed ? 10 : 30, kCell, kCell);
        for (SimulatedOpPanelKey* key : panel->getKeys()) {
            keys->add(key->getRow(), key->getColumn(),
                      own<OpPanelButton>(requiredLevel, process, key, 0, 0, kButtonSize, kButtonSize), 1, 1);
        }
        // LEDs go into the same grid as the keys, so their rows and columns count in the same
        // cells.
        for (SimulatedOpPanelLed* led : panel->getLeds()) {
            keys->add(led->row, led->column,
                      own<OpPanelLedView>(requiredLevel, process, led, 0, 0, kButtonSize, kButtonSize), 1, 1);
        }
        addGrid(std::move(keys));
        for (OpPanelSlider* slider : panel->getSliders()) {
            auto* edit = own<SingleAxisLeverEdit>(requiredLevel, process, slider->getLeft(), slider->getTop(), 20, 90,
                                                  0);
            // The slider control and the info view below it get the same axis pointer, so the info
            // shown belongs to the axis being moved.
            ISimLeverAxis* axis = slider->takeAxis();
            edit->setAxis(axis);
            addChild(edit);
            addChild(own<StrOutView>(requiredLevel, process, slider->getName(), slider->getLeft(),
                                     slider->getTop() + 100, 0, 0, false));
            auto* info = own<LeverAxisInfoView>(requiredLevel, process, ZelString(""), slider->getLeft(),
                                                slider->getTop() + 115, 75, 20);
            info->setAxis(axis);
            addChild(info);
        }
        for (OpPanelSliderLock* lock : panel->getSliderLocks()) {
            // The lock sits midway between the centres of its two sliders. With left edges at 10
            // and 70 and widths of 20, the centres are 20 and 80 and lx is 50.
            const int lx = (lock->first->getLeft() + lock->first->getWidth() / 2 + lock->second->getLeft() +
                            lock->second->getWidth() / 2) /
                           2;
            const int ly = (lock->first->getTop() + lock->second->getTop()) / 2;
            addChild(own<OpPanelSliderLockEdit>(requiredLevel, process, lx, ly, lock->first->takeAxis(),
                                                lock->second->takeAxis()));
        }
        for (OpPanelJogDial* dial : panel->getJogDials()) {
            addChild(own<OpPanelJogDialEdit>(requiredLevel, process, dial->left, dial->top, 20, dial));
        }
    }
    // Texts are kept apart from the panels, so they appear even when the lookup above found no
    // panel.
    for (const OpSim::OpPanelTextData& text : OpSim::instance()->getPanelTexts(panelNumber)) {
        addChild(own<StrOutView>(requiredLevel, process, text.text, text.left, text.top, 0, 0, false));
    }
}

OpPanelView::~OpPanelView() = default;
