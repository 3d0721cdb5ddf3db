/*
 * Puts the controls of one operator unit on a view and ties them to database elements. The view's
 * constructor looks up items by name, works out where the unit's elements start and builds the
 * matching controls; a missing item is reported and the controls bound to it are left out.
 * Buttons, jog dial and lever axes write to the database themselves, while the slider lock copies
 * one slider to the other in onUpdateRequest(). The groups own their axes and layouts; the
 * controls inside get plain pointers to the axes.
 */
#include "HelvikBase/oppanel/OuPanelView.h"

#include <cmath>
#include <string>

#include "Gfx/Gfx.h"
#include "Gui/BoolView.h"
#include "Gui/CheckBox.h"
#include "Gui/LongEdit.h"
#include "Gui/MatrixLayout.h"
#include "Gui/NumericView.h"
#include "Gui/RadioButton.h"
#include "Gui/StrOutEdit.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/oppanel/LeverControls.h"
#include "HelvikBase/oppanel/OpPanelView.h"
#include "HelvikBase/oppanel/OuSimLeverAxis.h"
#include "HelvikBase/oppanel/OuSimSettings.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

const char kOuPanelSource[] = "Base/HelvikBase/Source/OuPanelView";
constexpr int kViewportLength = 20;

bool isBound(const DataBaseIdent& ident) { return ident.id != DataBaseIdent::kNoId; }

// Steps along an array item: only the index moves. With a joystick block starting at index 8,
// shifted(first, 2) is index 10.
DataBaseIdent shifted(const DataBaseIdent& first, std::int32_t offset)
{
    DataBaseIdent ident = first;
    ident.index += offset;
    return ident;
}

// The key grid of the unit's front: key numbers by row, -1 empty.
constexpr int kFrontKeys[6][5] = {{0, 1, 2, 3, 4},      {-1, -1, -1, 5, 6},   {-1, -1, -1, 7, 8},
                                  {-1, -1, -1, 9, 10},  {-1, -1, -1, 11, 12}, {16, 15, 14, 13, -1}};

} // namespace

OuControlGroup::OuControlGroup(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height)
    : ControlContainer(requiredLevel, process, x, y, width, height, false)
{
}

OuControlGroup::~OuControlGroup() = default;

// addLayout() gets the layout but not its ownership, so m_layouts keeps it alive. Moving the
// unique_ptr does not move the layout object itself.
void OuControlGroup::addGrid(std::unique_ptr<GuiControlLayout> layout)
{
    addLayout(*layout);
    m_layouts.push_back(std::move(layout));
}

OuPanelButton::OuPanelButton(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& key, int x, int y,
                             int width, int height, int bitmapId)
    : Button(requiredLevel, process, x, y, width, height, bitmapId, false), m_key(key)
{
    m_selectable = true;
    m_pressedColor = 13;
}

// The element's database type decides the form of the write: a bool element gets the state itself,
// any other kind gets 1 or 0. m_pressed is set before the repaint.
void OuPanelButton::write(bool pressed)
{
    m_pressed = pressed;
    DataBaseAccess db;
    if (db.getType(m_key) == DB_KIND_BOOL) {
        db.setBool(m_key, pressed);
    } else {
        db.setLong(m_key, pressed ? 1 : 0);
    }
    invalidate();
    paint(false);
}

bool OuPanelButton::handleKeyDown(int key)
{
    if (!isPanelSelectKey(key)) {
        return false;
    }
    write(true);
    return true;
}

bool OuPanelButton::handleKeyUp(int key)
{
    if (!isPanelSelectKey(key)) {
        return false;
    }
    if (!m_latched) {
        write(false);
    }
    return true;
}

// Toggles the latch. Setting it writes the pressed state at once; clearing it only repaints, so
// the element stays pressed until the next key-up or loss of focus writes the release.
void OuPanelButton::onMouseDoubleClick(int, int)
{
    m_latched = !m_latched;
    if (m_latched) {
        write(true);
    } else {
        invalidate();
        paint(false);
    }
}

// Once focus is gone the key-up may reach another control, so the release is written here. A
// latched button stays pressed, which lets several keys be held down together.
void OuPanelButton::focusOut()
{
    Button::focusOut();
    if (!m_latched) {
        write(false);
    }
}

void OuPanelButton::draw()
{
    if (!isVisible()) {
        return;
    }
    Button::draw();
    if (m_latched) {
        drawPadlock(m_x + m_width - 10, m_y + 2, 6, 0);
    }
}

OuPanelJogDialEdit::OuPanelJogDialEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int radius,
                                       const DataBaseIdent& dial, int stepsPerTurn, int increment)
    : PanelJogDialEdit(requiredLevel, process, x, y, radius, stepsPerTurn, increment), m_dial(dial)
{
}

double OuPanelJogDialEdit::value() const
{
    bool ok = false;
    const std::int32_t value = DataBaseAccess().getLong(m_dial, ok);
    return ok ? value : 0;
}

void OuPanelJogDialEdit::step(int delta)
{
    DataBaseAccess db;
    bool ok = false;
    const std::int32_t value = db.getLong(m_dial, ok);
    // Without a valid old value there is nothing to add to, so a failed read leaves the element as
    // it is.
    if (ok) {
        db.setLong(m_dial, value + delta);
    }
}

OuPanelSliderLockEdit::OuPanelSliderLockEdit(int requiredLevel, ZelProcessBase* process, int x, int y,
                                             ISimLeverAxis* first, ISimLeverAxis* second)
    : PanelSliderLockEdit(requiredLevel, process, x, y, first, second)
{
}

// Keeps two locked sliders together. A slider that no longer matches m_lastCopied has moved, and
// its deflection is copied to the other; the first is tested first, so it wins if both moved. With
// 0.5 copied last, first still at 0.5 and second now at 0.8, first is set to 0.8 and m_lastCopied
// becomes 0.8.
void OuPanelSliderLockEdit::onUpdateRequest(int)
{
    if (!isLocked() || m_first == nullptr || m_second == nullptr) {
        return;
    }
    // The tolerance is relative, 2^-48 of the larger magnitude, so it absorbs rounding in the last
    // bits only. With both values 0 the scale is 0 and the strict comparison yields false.
    const auto differs = [this](double value) {
        const double scale = std::max(std::fabs(value), std::fabs(m_lastCopied));
        return std::fabs(value - m_lastCopied) > scale * std::ldexp(1.0, -48);
    };
    const double first = m_first->getDeflection();
    if (differs(first)) {
        m_second->setDeflection(first);
        m_lastCopied = first;
    } else {
        const double second = m_second->getDeflection();
        if (!differs(second)) {
            return;
        }
        m_first->setDeflection(second);
        m_lastCopied = second;
    }
    invalidate();
    paint(false);
}

OuPanelLeverEdit::OuPanelLeverEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& first, int x,
                                   int y)
    : OuControlGroup(requiredLevel, process, x, y, 130, 130)
{
    // The X, Y and Z elements follow one another from first. Only X is inverted.
    for (int a = 0; a < 3; ++a) {
        m_axes[a] = std::make_unique<OuSimLeverAxis>(shifted(first, a), a == 0);
    }
    m_dual = own<DualAxisLeverEdit>(requiredLevel, process, 0, 0, 90, 90, 0);
    m_dual->setAxes(m_axes[0].get(), m_axes[1].get(), m_axes[2].get());
    m_single = own<SingleAxisLeverEdit>(requiredLevel, process, 100, 0, 20, 90, 0);
    // Both controls share the third axis, so moving it in one changes the element the other reads.
    m_single->setAxis(m_axes[2].get());
    addChild(m_dual);
    addChild(m_single);
    auto infos = std::make_unique<MatrixLayout>(0, 90, 30, 12);
    const char* const labels[3] = {"X", "Y", "Z"};
    for (int a = 0; a < 3; ++a) {
        auto* info = own<LeverAxisInfoView>(requiredLevel, process, ZelString(labels[a]), 0, 0, 120, 12);
        info->setAxis(m_axes[a].get());
        infos->add(a, 0, info, 1, 1);
    }
    addGrid(std::move(infos));
}

OuPanelLeverEdit::~OuPanelLeverEdit() = default;

// Takes two elements in a row, left at first and right one further. The lock is built after the
// loop because it needs both axes.
OuTwinSliderEdit::OuTwinSliderEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& first, int x,
                                   int y)
    : OuControlGroup(requiredLevel, process, x, y, 80, 150)
{
    auto infos = std::make_unique<MatrixLayout>(0, 110, 30, 12);
    const char* const labels[2] = {"Left ", "Right"};
    for (int s = 0; s < 2; ++s) {
        m_axes[s] = std::make_unique<OuSimLeverAxis>(shifted(first, s), false);
        m_sliders[s] = own<SingleAxisLeverEdit>(requiredLevel, process, 21 * s, 20, 20, 90, 0);
        m_sliders[s]->setAxis(m_axes[s].get());
        addChild(m_sliders[s]);
        auto* info = own<LeverAxisInfoView>(requiredLevel, process, ZelString(labels[s]), 0, 0, 120, 12);
        info->setAxis(m_axes[s].get());
        infos->add(s, 0, info, 1, 1);
    }
    m_lock = own<OuPanelSliderLockEdit>(requiredLevel, process, 15, 0, m_axes[0].get(), m_axes[1].get());
    addChild(m_lock);
    addGrid(std::move(infos));
}

OuTwinSliderEdit::~OuTwinSliderEdit() = default;

// If the table has no such item, the failure is reported and an ident with kNoId comes back, which
// isBound() rejects.
DataBaseIdent OuPanelViewSDEType::element(const char* item, std::int32_t index)
{
    std::int32_t id = DataBaseIdent::kNoId;
    if (!DataBaseTable::instance()->findId(ZelString(item), id)) {
        DebugInfo::reportAssertFormatted(kOuPanelSource, __LINE__, "No item %s", item);
        return DataBaseIdent::own(DataBaseIdent::kNoId);
    }
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, index);
}

void OuPanelViewSDEType::addText(const char* text, int x, int y)
{
    addChild(own<StrOutView>(m_requiredLevel, m_owner, ZelString(text), x, y, 0, 0, false));
}

// MU_KEYS holds 52 elements per unit, so key 25 of unit 1 is element 77. keyElement selects the
// element, bitmapKey only the picture, and the two can differ. Without a layout, row and column
// are used as x and y coordinates and the button becomes a direct child.
void OuPanelViewSDEType::addKey(MatrixLayout* layout, long row, long column, std::int32_t keyElement, int width,
                                int height, int bitmapKey)
{
    const DataBaseIdent key = element("MU_KEYS", 52 * m_unit + keyElement);
    if (!isBound(key)) {
        return;
    }
    auto* button = own<OuPanelButton>(m_requiredLevel, m_owner, key, 0, 0, width, height,
                                      static_cast<int>(OuSimSettings::instance()->getKeyBitmap(m_unit, bitmapKey)));
    if (layout != nullptr) {
        layout->add(row, column, button, 1, 1);
    } else {
        button->setX(static_cast<int>(row));
        button->setY(static_cast<int>(column));
        addChild(button);
    }
}

OuPanelViewSDEType::OuPanelViewSDEType(int requiredLevel, ZelProcessBase* process, std::int32_t unit, int x, int y,
                                       int width, int height, int)
    : OuControlGroup(requiredLevel, process, x, y, width, height), m_unit(unit)
{
    const bool t2 = MuTypeTable::instance().getMuType(unit) == VoSafeMuType;
    addText(("Ou Panel " + std::to_string(unit)).c_str(), 10, 10);

    const DataBaseIdent joystick = element("MU_JOYSTICK", 8 * unit);
    // Each unit has eight joystick elements: 0 to 2 for the first lever, 3 to 5 for the second, 6
    // and 7 for the slider pair. Unit 1 starts at index 8, with its sliders at 14 and 15.
    if (isBound(joystick)) {
        addChild(own<OuPanelLeverEdit>(requiredLevel, process, joystick, 10, 70));
        addChild(own<OuPanelLeverEdit>(requiredLevel, process, shifted(joystick, 3), 500, 70));
        addChild(own<OuTwinSliderEdit>(requiredLevel, process, shifted(joystick, 6), 290, 10));
    }

    const DataBaseIdent leds = element("MU_LEDS", 25 * unit);
    if (isBound(leds)) {
        auto grid = std::make_unique<MatrixLayout>(270, 170, 20, 20);
        grid->add(0, 1, own<StrOutView>(requiredLevel, process, ZelString("LEDs"), 0, 0, 0, 0, false), 1, 1);
        for (int i = 0; i < 5; ++i) {
            grid->add(1, i,
                      own<StrOutView>(requiredLevel, process, ZelString(std::to_string(i).c_str()), 0, 0, 0, 0, false),
                      1, 1);
            grid->add(2, i, own<BoolView>(requiredLevel, process, shifted(leds, i), 0, 0, -1, 0, 0, false, false), 1,
                      1);
        }
        addGrid(std::move(grid));
    }

    auto viewports = std::make_unique<MatrixLayout>(250, 270, 80, 15);
    for (int n = 1; n <= 6; ++n) {
        // Item names count units from 1, whereas unit counts from 0: unit 0 gives
        // MU1_GUI_VIEWPORT1.
        const std::string name = "MU" + std::to_string(unit + 1) + "_GUI_VIEWPORT" + std::to_string(n);
        const DataBaseIdent text = element(name.c_str(), 0);
        if (isBound(text)) {
            // Fills downwards, three to a column: viewport 5 lands in row 1, column 1. A missing
            // item leaves its cell empty.
            viewports->add((n - 1) % 3, (n - 1) / 3,
                           own<StrOutEdit>(requiredLevel, process, text, 0, 0, kViewportLength, -1, 0, 0, false), 1,
                           1);
        }
    }
    addGrid(std::move(viewports));

    addText("Menu ID:", 250, 250);
    const DataBaseIdent menuId = element("MU_GUI_MENU_ID", unit);
    if (isBound(menuId)) {
        addChild(own<LongView>(requiredLevel, process, menuId, 320, 250, 5, 0, 0, -1, 0, 0, false));
    }

    auto keys = std::make_unique<MatrixLayout>(200, 200, 40, 40);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (kFrontKeys[r][c] != -1) {
                addKey(keys.get(), r, c, kFrontKeys[r][c], 35, 35, kFrontKeys[r][c]);
            }
        }
    }
    addGrid(std::move(keys));

    // The left group's third row swaps keys on the units other than type 2.
    const int leftOrder[2][8] = {{0, 1, 2, 3, 6, 7, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7}};
    auto left = std::make_unique<MatrixLayout>(20, 300, 30, 30);
    auto right = std::make_unique<MatrixLayout>(500, 300, 30, 30);
    for (int j = 0; j < 8; ++j) {
        // The picture follows the position j while the element follows leftOrder. At j = 4 the
        // bitmap key is 29 in both cases, but the key element is 29 on type 2 and 31 otherwise.
        addKey(left.get(), j / 2, j % 2, 25 + leftOrder[t2 ? 1 : 0][j], 15, 25, 25 + j);
        // Keys 33 to 44 are split between this group and the single keys below. Type 2 has 33 to
        // 40 here and 41 to 44 as singles; the others have 37 to 44 here and 33 to 36 as singles.
        const int key = (t2 ? 33 : 37) + j;
        addKey(right.get(), j / 2, j % 2, key, 15, 25, key);
    }
    addGrid(std::move(left));
    addGrid(std::move(right));

    const int singles[5][3] = {{50, 400, t2 ? 41 : 34},
                               {100, 400, t2 ? 42 : 33},
                               {500, 400, t2 ? 43 : 36},
                               {550, 400, t2 ? 44 : 35},
                               {400, 50, 17}};
    for (const auto& single : singles) {
        addKey(nullptr, single[0], single[1], single[2], 35, 35, single[2]);
    }

    const DataBaseIdent selector = element("MU_4WAY_SELECTOR", unit);
    if (isBound(selector)) {
        for (int p = 0; p < OuSimSettings::kSelectorPositions; ++p) {
            addChild(own<RadioButton>(requiredLevel, process, selector, p, 150, 100 + 20 * p, 15, -1));
            ZelString text;
            OuSimSettings::instance()->getSelectorText(unit, p).toUtf8(text);
            addChild(own<StrOutView>(requiredLevel, process, text, 170, 100 + 20 * p, 0, 0, false));
        }
    }

    const DataBaseIdent jog = element("MU_JOG_DIAL", unit);
    if (isBound(jog)) {
        // With 16 steps a turn and an increment of 1, one wheel event moves the mark by 22.5
        // degrees.
        addChild(own<OuPanelJogDialEdit>(requiredLevel, process, 390, 110, 30, jog, 16, 1));
    }

    if (!t2) {
        const DataBaseIdent tilt = element("MU_KEYS", 52 * unit + 49);
        const DataBaseIdent leverError = element("MU_KEYS", 52 * unit + 51);
        // Both idents come from the same item, so testing one covers the other.
        if (isBound(tilt)) {
            addChild(own<CheckBox>(requiredLevel, process, tilt, 200, 410, 15, -1, false, 0));
            addText("Tilt Alarm", 230, 410);
            addChild(own<CheckBox>(requiredLevel, process, leverError, 200, 440, 15, -1, false, 0));
            addText("Lever Error", 230, 440);
        }
    }

    const char* const numbers[3][2] = {
        {"MU_STATUS_DATA", "Data Status"}, {"MU_STATUS_BITS", "Status"}, {"MU_MESSAGE_COUNTER", "Message counter"}};
    for (int i = 0; i < 3; ++i) {
        const DataBaseIdent number = element(numbers[i][0], unit);
        if (isBound(number)) {
            addChild(own<LongEdit>(requiredLevel, process, number, 350, 410 + 20 * i, 5, 0, 0, -1, 0, 0, false));
        }
        // The label is added even when the item is missing and the field beside it was left out.
        addText(numbers[i][1], 400, 410 + 20 * i);
    }

    for (const OuSimSettings::OpPanelTextData& text : OuSimSettings::instance()->getPanelTexts(unit)) {
        addChild(own<StrOutView>(requiredLevel, process, text.text, text.left, text.top, 0, 0, false));
    }
}
