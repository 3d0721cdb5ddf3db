/*
 * Draws simulated operator panel levers and lets the user move them with the mouse, the wheel and
 * the keys. The edit controls turn a pointer position into axis deflections between -1 and 1 and
 * draw the knob from the deflection they read back, so they keep no position of their own. A form
 * combines a two-axis square, a single-axis slide and three text lines, and bindLever points them
 * all at one lever. The form is either fixed to one lever or follows a slot selected in the
 * database.
 */
#include "HelvikBase/oppanel/LeverControls.h"

#include <algorithm>
#include <cstdint>

#include "Gfx/Gfx.h"
#include "Gui/MatrixLayout.h"
#include "Gui/RadioButton.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/oppanel/OpPanelLever.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "HelvikBase/oppanel/SimLeverAxis.h"
#include "HelvikBase/oppanel/SimulatedOpPanel.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

// The typed "z" and "a" centre a lever; the select key does nothing here.
constexpr int kLeverResetZ = -410;
constexpr int kLeverResetA = -435;
constexpr int kLeverSelectKey = -2;
constexpr int kLeverFont = 0;
// The selector form's width: its two controls (120) and the lever names
// beside the radio buttons. The operator panel view places it at (10, 10)
// above its key grid (38-pixel cells from x 10), so it ends left of the
// grid's column 4 and hides none of the keys there.
constexpr int kSelectorWidth = 150;
// The 30 pixels taken off are the width of the radio button column.
constexpr int kSelectorNameWidth = kSelectorWidth - 30;
// The lever squares are 90 high; below them the X, Y and Z lines, one
// cell of font 0 (16 pixels) and a pixel apart, then the selector.
constexpr int kLeverSquare = 90;
constexpr int kInfoLine = 17;
constexpr int kInfoHeight = kInfoLine - 1;
// 90 + 3 * 17 + 4 gives 145, which leaves 4 pixels below the three lines.
constexpr int kSelectorTop = kLeverSquare + 3 * kInfoLine + 4;
constexpr int kSelectorRow = 20;

// Keeps a pointer position within the travel: with centre 45 and travel 35, a value of 100 becomes
// 80 and 0 becomes 10.
int clampToTravel(int value, int centre, int travel) { return std::min(std::max(value, centre - travel), centre + travel); }

void selectLeverPen() { gfxSetLineStyle(AxisLeverEditBase::kLineColor, 2, 0); }

} // namespace

AxisLeverEditBase::AxisLeverEditBase(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height)
    : GuiControl(requiredLevel, process, x, y, width, height, false)
{
    m_selectable = true;
}

// A press already moves the lever to the pointer, without waiting for a drag. How the point
// becomes a deflection is left to the moveTo of the derived control.
void AxisLeverEditBase::onMouseDown(int x, int y)
{
    moveTo(x, y);
    repaint();
}

void AxisLeverEditBase::onMouseDrag(int x, int y)
{
    moveTo(x, y);
    repaint();
}

void AxisLeverEditBase::onMouseDoubleClick(int, int)
{
    resetAxes();
    repaint();
}

bool AxisLeverEditBase::handleKeyDown(int key)
{
    if (key == kLeverResetZ || key == kLeverResetA) {
        resetAxes();
        repaint();
        return true;
    }
    // The select key is reported as handled too, although it changes nothing.
    return key == kLeverSelectKey;
}

bool AxisLeverEditBase::focusIn()
{
    m_focused = true;
    repaint();
    return true;
}

void AxisLeverEditBase::focusOut()
{
    m_focused = false;
    repaint();
}

void AxisLeverEditBase::onUpdateRequest(int) { repaint(); }

// The handlers above call this themselves after a change instead of waiting for an update request.
void AxisLeverEditBase::repaint()
{
    invalidate();
    paint(false);
}

SingleAxisLeverEdit::SingleAxisLeverEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width,
                                         int height, int)
    : AxisLeverEditBase(requiredLevel, process, x, y, width, height)
{
}

void SingleAxisLeverEdit::moveTo(int, int y)
{
    if (m_axis == nullptr) {
        return;
    }
    const int centre = getCentreY();
    const int travel = getTravel();
    // Screen y grows downwards, so subtracting from the centre makes up positive: centre 45,
    // travel 35 and y 10 give 35 / 35 = 1.0. The cast to double comes before the division, which
    // would otherwise give only -1, 0 or 1.
    m_axis->setDeflection(static_cast<double>(centre - clampToTravel(y, centre, travel)) / travel);
}

void SingleAxisLeverEdit::resetAxes()
{
    if (m_axis != nullptr) {
        m_axis->setDeflection(0.0);
    }
}

void SingleAxisLeverEdit::draw()
{
    if (m_axis == nullptr || !isVisible()) {
        return;
    }
    setFillColor(m_backColor);
    fillRectangle(m_x, m_y, m_width, m_height);
    selectLeverPen();
    gfxFrameRect(m_x, m_y, m_width, m_height);
    const int cx = m_x + m_width / 2;
    gfxDrawLine(cx, m_y + 1, cx, m_y + m_height - 2);
    // Negated for the screen, the reverse of moveTo: a positive deflection puts the knob above the
    // centre.
    const double d = -m_axis->getDeflection();
    const int knobTop = getCentreY() + static_cast<int>(d * getTravel()) - getKnobHeight() / 2;
    const int knobLeft = cx - getKnobWidth() / 2;
    setFillColor(kLineColor);
    fillRectangle(knobLeft, knobTop, getKnobWidth(), getKnobHeight());
    setFillColor(kKnobColor);
    // One pixel smaller on each side, so the line colour filled before stays visible as a frame.
    fillRectangle(knobLeft + 1, knobTop + 1, getKnobWidth() - 2, getKnobHeight() - 2);
}

DualAxisLeverEdit::DualAxisLeverEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height,
                                     int)
    : AxisLeverEditBase(requiredLevel, process, x, y, width, height)
{
}

void DualAxisLeverEdit::setAxes(ISimLeverAxis* horizontal, ISimLeverAxis* vertical, ISimLeverAxis* wheel)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    m_wheel = wheel;
}

void DualAxisLeverEdit::moveTo(int x, int y)
{
    const int cx = getCentreX();
    const int cy = getCentreY();
    const int ht = getHorizontalTravel();
    const int vt = getVerticalTravel();
    if (m_horizontal != nullptr) {
        // Both axes count positive towards the left and the top: with centre 45 and travel 35, an
        // x of 80 gives -1.0.
        m_horizontal->setDeflection(static_cast<double>(cx - clampToTravel(x, cx, ht)) / ht);
    }
    if (m_vertical != nullptr) {
        m_vertical->setDeflection(static_cast<double>(cy - clampToTravel(y, cy, vt)) / vt);
    }
}

// The wheel axis keeps its value. In OpPanelLeverEdit it is also the axis of the single lever,
// whose own reset centres it.
void DualAxisLeverEdit::resetAxes()
{
    if (m_horizontal != nullptr) {
        m_horizontal->setDeflection(0.0);
    }
    if (m_vertical != nullptr) {
        m_vertical->setDeflection(0.0);
    }
}

// A wheel step is a full deflection, so the axis goes from -1 to 0 to 1. An axis in between is
// limited at the end: 0.4 goes to 1.0.
void DualAxisLeverEdit::onWheelUp(int, int)
{
    if (m_wheel != nullptr && m_wheel->getDeflection() < 1.0) {
        m_wheel->setDeflection(std::min(m_wheel->getDeflection() + 1.0, 1.0));
    }
    repaint();
}

void DualAxisLeverEdit::onWheelDown(int, int)
{
    if (m_wheel != nullptr && m_wheel->getDeflection() > -1.0) {
        m_wheel->setDeflection(std::max(m_wheel->getDeflection() - 1.0, -1.0));
    }
    repaint();
}

void DualAxisLeverEdit::draw()
{
    if ((m_horizontal == nullptr && m_vertical == nullptr) || !isVisible()) {
        return;
    }
    setFillColor(m_backColor);
    fillRectangle(m_x, m_y, m_width, m_height);
    selectLeverPen();
    const int cx = getCentreX();
    const int cy = getCentreY();
    gfxDrawLine(m_x + 1, cy, m_x + m_width - 2, cy);
    gfxDrawLine(cx, m_y + 1, cx, m_y + m_height - 2);
    gfxFrameRect(m_x, m_y, m_width, m_height);
    // One of the two axes may be missing; its direction is then drawn centred.
    const double h = m_horizontal != nullptr ? m_horizontal->getDeflection() : 0.0;
    const double v = m_vertical != nullptr ? m_vertical->getDeflection() : 0.0;
    // Same direction as in moveTo: a deflection of 1.0 draws the knob a full travel to the left of
    // the centre.
    const int kx = cx - static_cast<int>(getHorizontalTravel() * h);
    const int ky = cy - static_cast<int>(getVerticalTravel() * v);
    setFillColor(kLineColor);
    gfxFillEllipse(kx - 8, ky - 8, 16, 16);
    setFillColor(kKnobColor);
    // The smaller circle over the larger one leaves a rim of one pixel in the line colour.
    gfxFillEllipse(kx - 7, ky - 7, 14, 14);
}

LeverAxisInfoView::LeverAxisInfoView(int requiredLevel, ZelProcessBase* process, const ZelString& label, int x, int y,
                                     int width, int height)
    : GuiControl(requiredLevel, process, x, y, width, height, false), m_label(label)
{
}

void LeverAxisInfoView::draw()
{
    if (m_axis == nullptr || !isVisible()) {
        return;
    }
    ZelString text(m_label);
    text += " ";
    text += m_axis->getText();
    selectFont(kLeverFont);
    gfxSetTextColors(m_textColor, m_backColor);
    gfxSetTextAlign(0);
    setFillColor(m_backColor);
    // The background is filled first, so a shorter value leaves nothing of a longer one standing.
    fillRectangle(m_x, m_y, m_width, m_height);
    drawText(text.c_str(), static_cast<int>(text.getLength()), m_x, m_y, true);
}

void LeverAxisInfoView::onUpdateRequest(int)
{
    invalidate();
    paint(false);
}

// Creates a control that m_owned keeps alive and returns a plain pointer to it for the child lists
// and layouts. The static_cast holds because the element just added was created as a T.
template <class T, class... Args>
T* OpPanelLeverEdit::own(Args&&... args)
{
    m_owned.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return static_cast<T*>(m_owned.back().get());
}

// The lever may be null: the form then sits at (0, 0), shows no name and has no axes bound.
OpPanelLeverEdit::OpPanelLeverEdit(int requiredLevel, ZelProcessBase* process, OpPanelLever* lever)
    : ControlContainer(requiredLevel, process, lever != nullptr ? lever->getLeft() : 0,
                       lever != nullptr ? lever->getTop() : 0, 130, 15 + kLeverSquare + 3 * kInfoLine, false)
{
    int top = 0;
    if (lever != nullptr) {
        addChild(own<StrOutView>(requiredLevel, process, lever->getName(), 0, 0, 0, kLeverFont, false));
        // The name takes the top 15 pixels, and build moves the rest down by the same amount.
        top = 15;
    }
    build(top);
    bindLever(lever);
}

OpPanelLeverEdit::OpPanelLeverEdit(int requiredLevel, ZelProcessBase* process, SimulatedOpPanel* panel, int x, int y)
    : ControlContainer(requiredLevel, process, x, y, kSelectorWidth,
                       kSelectorTop + kSelectorRow * SimulatedOpPanel::kLevers, false),
      m_panel(panel)
{
    // Comes before the null check so that the lever controls exist even without a panel.
    build(0);
    if (panel == nullptr) {
        return;
    }
    // This item holds the number of the selected slot. The constructor binds no lever itself; that
    // happens in onValueChanged, which reads the slot from here.
    m_valueIdent = OpSim::instance()->getSelectedLeverIdent(panel->getPanelNumber());
    m_valueType = DB_KIND_LONG;
    m_bound = true;
    auto selector = std::make_unique<MatrixLayout>(0, kSelectorTop, 30, kSelectorRow);
    selector->setColumnWidth(1, kSelectorNameWidth);
    for (std::int32_t slot = 0; slot < panel->getLeverCount(); ++slot) {
        OpPanelLever* lever = nullptr;
        panel->getLever(slot, lever);
        selector->add(slot, 0, own<RadioButton>(m_requiredLevel, process, m_valueIdent, slot, 0, 0, 15, -1), 1, 1);
        selector->add(slot, 1, own<StrOutView>(m_requiredLevel, process, lever->getName(), 0, 0, 0, kLeverFont, false),
                      1, 1);
    }
    addLayout(*selector);
    // Moving the unique_ptr does not move the layout, so what addLayout was given stays valid
    // while m_layouts holds it.
    m_layouts.push_back(std::move(selector));
}

OpPanelLeverEdit::~OpPanelLeverEdit() = default;

// Must run before bindLever, which uses m_dual, m_single and m_info without a null check.
void OpPanelLeverEdit::build(int top)
{
    m_dual = own<DualAxisLeverEdit>(m_requiredLevel, m_owner, 0, top, kLeverSquare, kLeverSquare, 0);
    // Starting at x 100 leaves 10 pixels between the slide and the 90-pixel square.
    m_single = own<SingleAxisLeverEdit>(m_requiredLevel, m_owner, 100, top, 20, kLeverSquare, 0);
    addChild(m_dual);
    addChild(m_single);
    auto infos = std::make_unique<MatrixLayout>(0, kLeverSquare + top, 30, kInfoLine);
    const char* const labels[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        m_info[i] = own<LeverAxisInfoView>(m_requiredLevel, m_owner, ZelString(labels[i]), 0, 0, 120, kInfoHeight);
        infos->add(i, 0, m_info[i], 1, 1);
    }
    addLayout(*infos);
    m_layouts.push_back(std::move(infos));
}

void OpPanelLeverEdit::bindLever(OpPanelLever* lever)
{
    m_lever = lever;
    ISimLeverAxis* x = lever != nullptr ? lever->getAxis(0) : nullptr;
    ISimLeverAxis* y = lever != nullptr ? lever->getAxis(1) : nullptr;
    ISimLeverAxis* z = lever != nullptr ? lever->getAxis(2) : nullptr;
    // Axis 0 is the vertical direction of the square and axis 1 the horizontal one, hence y before
    // x. Axis 2 is reached both by the wheel over the square and by the slide.
    m_dual->setAxes(y, x, z);
    m_single->setAxis(z);
    m_info[0]->setAxis(x);
    m_info[1]->setAxis(y);
    m_info[2]->setAxis(z);
    invalidate();
    paint(false);
}

// Binds the lever of the newly selected slot. If the slot cannot be read or has no lever, the
// current binding stays.
void OpPanelLeverEdit::onValueChanged()
{
    if (m_panel == nullptr) {
        return;
    }
    DataBaseAccess db;
    bool ok = false;
    const std::int32_t slot = db.getLong(m_valueIdent, ok);
    OpPanelLever* lever = nullptr;
    if (ok && m_panel->getLever(slot, lever)) {
        bindLever(lever);
    }
}
