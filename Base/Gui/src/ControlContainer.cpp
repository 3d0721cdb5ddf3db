/*
 * Groups controls so that they move, change colour and take a show condition together, and hands
 * them to each menu the container knows. Children hold absolute positions: place adds the
 * container's position, a move shifts them by the difference, and removal subtracts it again. A
 * bound container derives its colour from its value through m_colorLimits. Children and menus are
 * held as plain pointers and are not deleted here.
 */
#include "Gui/ControlContainer.h"

#include <algorithm>

#include "Gfx/Gfx.h"
#include "Gui/GuiControlLayout.h"
#include "Gui/Menu.h"
#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kContainerFile = "Base/Gui/Source/ControlContainer";
}  // namespace

ControlContainer::ControlContainer(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height,
                                   bool inHtml)
    : GuiControl(requiredLevel, process, x, y, width, height, inHtml), m_colorLimits(m_backColor),
      m_childColor(m_backColor)
{
    m_buffered = true;
    m_selectable = false;
}

ControlContainer::ControlContainer(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& value, int x,
                                   int y, int width, int height, bool inHtml)
    : GuiControl(requiredLevel, process, value, x, y, width, height, -1, inHtml), m_colorLimits(m_backColor),
      m_childColor(m_backColor)
{
    m_buffered = true;
    m_selectable = false;
}

void ControlContainer::place(GuiControl* child)
{
    // The child arrives with a position relative to the container: given at 5 in a container at
    // 100, it ends up at 105. Placing it twice would add the offset twice.
    child->setY(child->getY() + getY());
    child->setX(child->getX() + getX());
    // applyColor skips a colour that is already set, so a new child has to receive the current one
    // here.
    child->setBackColor(m_childColor);
    child->setContainer(this);
    // setShowCondition reaches just the children present at the time; later ones get the condition
    // here.
    if (m_childrenConditioned) {
        child->setShowCondition(m_show.item, m_show.expected, m_show.equal);
    }
    m_children.push_back(child);
}

void ControlContainer::addToMenus(GuiControl* child, bool initial)
{
    for (Menu* menu : m_menus) {
        if (initial) {
            menu->addInitialControl(child);
        } else {
            menu->addControl(child);
        }
    }
}

void ControlContainer::addChild(GuiControl* child)
{
    place(child);
    addToMenus(child, false);
}

void ControlContainer::addInitialChild(GuiControl* child)
{
    place(child);
    addToMenus(child, true);
}

void ControlContainer::addLayout(const GuiControlLayout& layout)
{
    const std::vector<GuiControl*>& controls = layout.getControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // An initial focus index outside the list matches no control, and all are then added as
        // ordinary children.
        if (static_cast<int>(i) == layout.getInitialFocus()) {
            addInitialChild(controls[i]);
        } else {
            addChild(controls[i]);
        }
    }
}

void ControlContainer::removeAllChildren()
{
    while (!m_children.empty()) {
        GuiControl* child = m_children.front();
        m_children.erase(m_children.begin());
        // Makes the position relative again, so that the child can be placed anew without the old
        // offset.
        child->setY(child->getY() - getY());
        child->setX(child->getX() - getX());
        for (Menu* menu : m_menus) {
            menu->removeControl(child);
        }
    }
}

void ControlContainer::rememberMenu(Menu* menu)
{
    // A menu listed twice would be handed each later child twice.
    if (std::find(m_menus.begin(), m_menus.end(), menu) == m_menus.end()) {
        m_menus.push_back(menu);
    }
}

void ControlContainer::forgetMenu(Menu* menu)
{
    m_menus.erase(std::remove(m_menus.begin(), m_menus.end(), menu), m_menus.end());
}

void ControlContainer::attachMenu(Menu* menu)
{
    // Once remembered, the menu also receives children added later, through addToMenus.
    rememberMenu(menu);
    for (GuiControl* child : m_children) {
        menu->addControl(child);
    }
}

void ControlContainer::detachMenu(Menu* menu)
{
    for (GuiControl* child : m_children) {
        menu->removeControl(child);
    }
    forgetMenu(menu);
}

bool ControlContainer::onMoveY(int y)
{
    for (GuiControl* child : m_children) {
        // m_y must still hold the old position here. Moving from 100 to 130 takes a child at 105
        // to 135; with m_y set first, the shift would be zero.
        child->setY(child->getY() + y - m_y);
    }
    m_y = y;
    return true;
}

bool ControlContainer::onMoveX(int x)
{
    for (GuiControl* child : m_children) {
        child->setX(child->getX() + x - m_x);
    }
    m_x = x;
    return true;
}

void ControlContainer::setShowCondition(const DataBaseIdent& item, int expected, bool equal)
{
    GuiControl::setShowCondition(item, expected, equal);
    m_childrenConditioned = true;
    for (GuiControl* child : m_children) {
        child->setShowCondition(item, expected, equal);
    }
}

void ControlContainer::readValue()
{
    // A failed read leaves m_value alone, so the last good value goes on choosing the colour while
    // m_valueValid records the failure. The kinds are all turned into a double, because the limits
    // compare numbers; a bool counts as 1 or 0.
    bool ok = false;
    switch (m_valueType) {
    case DB_KIND_LONG: {
        const std::int32_t value = m_db.getLong(m_valueIdent, ok);
        if (ok) m_value = value;
        break;
    }
    case DB_KIND_FLOAT: {
        const float value = m_db.getFloat(m_valueIdent, ok);
        if (ok) m_value = static_cast<double>(value);
        break;
    }
    case DB_KIND_BOOL: {
        const bool value = m_db.getBool(m_valueIdent, ok);
        if (ok) m_value = value ? 1.0 : 0.0;
        break;
    }
    default:
        DebugInfo::reportAssert(kContainerFile, 177);
        return;
    }
    m_valueValid = ok;
}

void ControlContainer::applyColor(int color)
{
    if (color == m_childColor) {
        return;
    }
    for (GuiControl* child : m_children) {
        child->setBackColor(color);
    }
    m_childColor = color;
}

void ControlContainer::setColor(int color)
{
    // The given colour is just the default for a bound container, where a limit reached by the
    // value overrides it.
    m_colorLimits.setDefaultColor(color);
    if (m_valueIdent.id != DataBaseIdent::kNoId) {
        readValue();
        // The limits are rebuilt before the lookup because their thresholds may themselves be
        // database items that have changed.
        m_colorLimits.rebuild();
        color = m_colorLimits.colourFor(m_value);
    }
    applyColor(color);
}

void ControlContainer::onValueChanged()
{
    if (m_valueIdent.id == DataBaseIdent::kNoId) {
        return;
    }
    readValue();
    m_colorLimits.rebuild();
    applyColor(m_colorLimits.colourFor(m_value));
    redraw();
}

void ControlContainer::draw()
{
    if (!m_transparent) {
        // The background must come first, since it would cover the children if painted after them.
        setFillColor(m_childColor);
        gfxFillRoundRect(alignedLeft(m_align, m_x, m_width), m_y, m_width, m_height, 4);
    }
    for (GuiControl* child : m_children) {
        // The fill has just painted over the children, so each is invalidated before it is asked
        // to paint.
        child->invalidate();
        child->paint(false);
    }
}

void ControlContainer::prepare()
{
    for (GuiControl* child : m_children) {
        child->prepareOnce();
    }
}
