// The views of the central MU units in the simulator's menu table: the
// basic view (MU type 0) and the extended one (type 3), over the MU items
// of the simulator's database. A control whose item the database lacks is
// left out as a failed check.
#include <array>
#include <string>

#include "Gui/BoolView.h"
#include "Gui/CheckBox.h"
#include "Gui/LongEdit.h"
#include "Gui/NumericView.h"
#include "Gui/StrOutEdit.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/GuiTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

constexpr int kTextLength = 20;

} // namespace

std::int32_t GuiTable::muItem(const char* name)
{
    std::int32_t id = DataBaseIdent::kNoId;
    if (!DataBaseTable::instance()->findId(ZelString(name), id)) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "No item %s", name);
        return DataBaseIdent::kNoId;
    }
    return id;
}

namespace {

DataBaseIdent element(std::int32_t id, std::int32_t index)
{
    return DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, index);
}

} // namespace

void GuiTable::buildMuView(long menuId, std::int32_t unit)
{
    Menu* menu = addMenu(menuId);
    addTitle(menu, ("MU" + std::to_string(unit + 1)).c_str());
    addCaption(menu);
    ZelProcessBase* p = m_process;
    auto longEdit = [&](const char* item, std::int32_t index, int x, int y, int digits) {
        const std::int32_t id = muItem(item);
        if (id != DataBaseIdent::kNoId) {
            add<LongEdit>(menu, kLevel, p, element(id, index), x, y, digits, 0, 0, -1, 0, 0, false);
        }
    };
    addText(menu, "JoyStick", 10, 69, 0, 1);
    const int axesX[] = {110, 150, 200, 240};
    for (int a = 0; a < 4; ++a) {
        longEdit("MU_JOYSTICK", 8 * unit + a, axesX[a], 69, 3);
    }
    addText(menu, "Data Status", 330, 69, 0, 1);
    longEdit("MU_STATUS_DATA", unit, 520, 69, 7);
    addText(menu, "Status", 10, 94, 0, 1);
    longEdit("MU_STATUS_BITS", unit, 200, 94, 7);
    addText(menu, "Voltage", 330, 94, 0, 1);
    longEdit("MU_SUPPLY_VOLTAGE", unit, 520, 94, 7);
    addText(menu, "Version", 10, 119, 0, 0);
    longEdit("MU_CODE_VERSION_HIGH", unit, 200, 119, 3);
    addText(menu, ".", 243, 113, 0, 5);
    longEdit("MU_CODE_VERSION_LOW", unit, 250, 119, 3);
    addText(menu, "Keys", 250, 160, 0, 3);
    const std::int32_t keys = muItem("MU_KEYS");
    for (int b = 0; b < 23 && keys != DataBaseIdent::kNoId; ++b) {
        addText(menu, std::to_string(b).c_str(), 20 + 20 * b, 200, 0, 1);
        add<CheckBox>(menu, kLevel, p, element(keys, 52 * unit + b), 20 + 20 * b, 220, 15, -1, false, 0);
    }
    addText(menu, "Leds", 250, 260, 0, 3);
    const std::int32_t leds = muItem("MU_LEDS");
    for (int b = 0; b < 22 && leds != DataBaseIdent::kNoId; ++b) {
        addText(menu, std::to_string(b).c_str(), 20 + 20 * b, 300, 0, 1);
        add<BoolView>(menu, kLevel, p, element(leds, 25 * unit + b), 20 + 20 * b, 320, -1, 0, 0, false, false);
    }
    addMuTextRows(menu, unit, 10, {400, 450});
}

void GuiTable::buildExtendedMuView(long menuId, std::int32_t unit)
{
    Menu* menu = addMenu(menuId);
    addTitle(menu, ("MU" + std::to_string(unit + 1)).c_str());
    addCaption(menu);
    ZelProcessBase* p = m_process;
    auto number = [&](const char* item, std::int32_t index, int x, int y, int digits, bool editable) {
        const std::int32_t id = muItem(item);
        if (id == DataBaseIdent::kNoId) {
            return;
        }
        if (editable) {
            add<LongEdit>(menu, kLevel, p, element(id, index), x, y, digits, 0, 0, -1, 0, 0, false);
        } else {
            add<LongView>(menu, kLevel, p, element(id, index), x, y, digits, 0, 0, -1, 0, 0, false);
        }
    };
    auto boxes = [&](const char* item, std::int32_t first, int count, int x, int y, int wrap, bool editable) {
        const std::int32_t id = muItem(item);
        for (int b = 0; b < count && id != DataBaseIdent::kNoId; ++b) {
            const int column = b < wrap ? b : b - wrap;
            const int top = b < wrap ? y : y + 50;
            addText(menu, std::to_string(b).c_str(), x + 20 * column, top, 0, 1);
            if (editable) {
                add<CheckBox>(menu, kLevel, p, element(id, first + b), x + 20 * column, top + 20, 15, -1, false, 0);
            } else {
                add<BoolView>(menu, kLevel, p, element(id, first + b), x + 20 * column, top + 20, -1, 0, 0, false,
                              false);
            }
        }
    };
    addText(menu, "JoyStick", 10, 69, 0, 1);
    const int axesX[] = {60, 100, 140, 190, 230, 270};
    for (int a = 0; a < 6; ++a) {
        number("MU_JOYSTICK", 6 * unit + a, axesX[a], 69, 3, true);
    }
    // A caption and, on its line, the unit's number.
    auto captioned = [&](const char* caption, int captionX, const char* item, int x, int y, int digits,
                         bool editable) {
        addText(menu, caption, captionX, y, 0, 1);
        number(item, unit, x, y, digits, editable);
    };
    captioned("Shutdown time", 330, "MU_SHUTDOWN_TIME", 470, 69, 7, false);
    captioned("Flags", 10, "MU_FLAGS", 150, 94, 7, false);
    captioned("Status", 10, "MU_STATUS_BITS", 150, 119, 7, true);
    captioned("Data Status", 330, "MU_STATUS_DATA", 470, 119, 7, true);
    captioned("Voltage", 10, "MU_SUPPLY_VOLTAGE", 150, 144, 7, true);
    captioned("Version", 330, "MU_CODE_VERSION_HIGH", 470, 144, 3, true);
    addText(menu, ".", 513, 138, 0, 5);
    number("MU_CODE_VERSION_LOW", unit, 520, 144, 3, true);
    captioned("Message counter", 10, "MU_MESSAGE_COUNTER", 150, 169, 7, true);
    addText(menu, "Keys", 250, 160, 0, 3);
    boxes("MU_KEYS", 35 * unit, 35, 20, 200, 26, true);
    addText(menu, "Leds", 20, 300, 0, 3);
    boxes("MU_LEDS", 39 * unit, 39, 20, 330, 26, false);
    addText(menu, "Joystick buttons:", 20, 430, 0, 3);
    boxes("MU_JOYSTICK_BUTTONS", 32 * unit, 8, 200, 420, 8, true);
    addMuTextRows(menu, unit, 390, {420, 450});
}

void GuiTable::addMuTextRows(Menu* menu, std::int32_t unit, int labelX, const std::array<int, 2>& rows)
{
    const char* const kTexts[2][2] = {{"MU1_TEXT1", "MU1_TEXT2"}, {"MU2_TEXT1", "MU2_TEXT2"}};
    const char* const kLabels[2] = {"Text1", "Text2"};
    for (int line = 0; line < 2; ++line) {
        addText(menu, kLabels[line], labelX, rows[line], 0, 3);
        if (const std::int32_t id = muItem(kTexts[unit == 0 ? 0 : 1][line]); id != DataBaseIdent::kNoId) {
            add<StrOutEdit>(menu, kLevel, m_process, element(id, 0), labelX + 100, rows[line], kTextLength, -1, 0, 3,
                            false);
        }
    }
}
