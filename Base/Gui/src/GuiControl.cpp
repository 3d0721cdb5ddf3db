/*
 * Ties a screen control to database items, decides whether it is shown and enabled, and paints it.
 * activate subscribes the owner's process to the items; onDataBaseChange then takes their changes,
 * re-evaluates the conditions and moves subscriptions when a qualifier supplies another index. The
 * cached flags m_hidden, m_enabled, m_valueValid and m_painted link these paths to painting and
 * input. A subscription belongs to the complete ident, so an active item is unsubscribed before
 * its ident changes and subscribed again afterwards.
 */
#include "Gui/GuiControl.h"

#include <cmath>
#include <cstdlib>

#include "Gfx/Gfx.h"
#include "Gui/ControlContainer.h"
#include "Gui/GuiInterface.h"
#include "Gui/GuiMails.h"
#include "Gui/GuiToolkit.h"
#include "Gui/MenuHandler.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace {

// Where the control base reports its failed checks.
const char* const kControlFile = "Base/Gui/Source/Gui/GuiControl";

const DataBaseIdent kNoItem = DataBaseIdent::own(-1);

bool isSet(const DataBaseIdent& item)
{
    return item.id != DataBaseIdent::kNoId;
}

// The module type of an item for a binding: the own one for no item.
int bindingModuleType(const DataBaseIdent& item)
{
    return isSet(item) ? itemModuleType(item) : ownModuleType();
}

// Bindings of another module type than the own one follow index 0.
void localise(DataBaseIdent& item, int moduleType)
{
    if (isSet(item) && moduleType != ownModuleType()) {
        item.unit = 0;
    }
}

}  // namespace

// A control that requires a level above 8 starts with m_inHtml false, even if inHtml is true.
GuiControl::GuiControl(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y,
                       int width, int height, int qualifierItemId, bool inHtml)
    : m_inHtml(inHtml && requiredLevel <= 8), m_htmlFormatter(std::make_shared<HtmlFormatter>()),
      m_requiredLevel(requiredLevel), m_qualifierIdent(DataBaseIdent::own(qualifierItemId)), m_owner(owner),
      m_valueIdent(value), m_bound(true), m_x(x), m_y(y), m_width(width), m_height(height)
{
    if (isSet(m_valueIdent)) {
        m_valueModuleType = itemModuleType(m_valueIdent);
        m_valueType = itemValueType(m_valueIdent);
    } else {
        m_valueModuleType = ownModuleType();
    }
    localise(m_valueIdent, m_valueModuleType);
    if (isSet(m_qualifierIdent)) {
        m_qualifierModuleType = itemModuleType(m_qualifierIdent);
        localise(m_qualifierIdent, m_qualifierModuleType);
    }
}

// The form without a value: forEachItem then skips the value and its qualifier, and acceptsInput
// does not wait for a valid value.
GuiControl::GuiControl(int requiredLevel, ZelProcessBase* owner, int x, int y, int width, int height, bool inHtml)
    : m_inHtml(inHtml && requiredLevel <= 8), m_htmlFormatter(std::make_shared<HtmlFormatter>()),
      m_requiredLevel(requiredLevel), m_qualifierIdent(kNoItem), m_owner(owner), m_valueIdent(kNoItem), m_bound(false),
      m_x(x), m_y(y), m_width(width), m_height(height)
{
}

GuiControl::~GuiControl() = default;

// Turns the anchor x into the left edge. Align 1 takes x as the centre, 2 as the right edge,
// anything else as the left edge: x = 100 and w = 40 give 80, 60 and 100.
int GuiControl::alignedLeft(int align, int x, int w)
{
    return align == 1 ? x - w / 2 : align == 2 ? x - w : x;
}

bool GuiControl::currentLevelReaches() const
{
    return currentAccessLevel() >= m_requiredLevel;
}

// A control in a container disappears with it, whatever its own flag says.
bool GuiControl::isVisible()
{
    return !m_hidden && (m_container == nullptr || m_container->isVisible());
}

// m_x is the anchor, not always the left edge. With align 2, m_x = 100 and width 41 the left edge
// is 59 and the centre 100 + 20 - 41 = 79.
int GuiControl::getCentreX()
{
    return m_align == 1 ? m_x : m_align == 2 ? m_x + m_width / 2 - m_width : m_x + m_width / 2;
}

int GuiControl::getCentreY()
{
    return m_y + m_height / 2;
}

// The border itself does not count as a hit: left 10 and width 5 accept x from 11 to 14.
bool GuiControl::contains(int x, int y)
{
    const int left = alignedLeft(m_align, m_x, m_width);
    return x > left && x < left + m_width && y > m_y && y < m_y + m_height;
}

// With ignoreState only the basic m_selectable flag counts, so a disabled or hidden control can
// still answer true.
bool GuiControl::isSelectable(bool ignoreState)
{
    if (ignoreState) {
        return m_selectable;
    }
    return m_selectable && m_enabled && currentLevelReaches() && isVisible() && !m_readOnly;
}

// Reaching this base version is reported as a failed check, so a control that receives events from
// others has to override it.
void GuiControl::onControlEvent(GuiControl*)
{
    DebugInfo::reportAssert(kControlFile, 732);
}

bool GuiControl::isShownByCondition()
{
    if (!isSet(m_show.item)) {
        return true;
    }
    // A condition on another module type counts as not met here, without reading the item;
    // onDataBaseChange evaluates it once a change arrives.
    if (m_show.moduleType != ownModuleType()) {
        return false;
    }
    return holds(m_show);
}

void GuiControl::paint(bool forced)
{
    m_paintForced = forced;
    // forced does not override this check. It is only passed on through m_paintForced, which is
    // set for the duration of the call.
    if (m_painted || !currentLevelReaches() || !isVisible()) {
        m_paintForced = false;
        return;
    }
    const int target = gfxGetTarget();
    // Drawing into target 1 and copying the result avoids showing half-drawn states. If the caller
    // has already selected target 1, the control draws into it and neither copies nor switches the
    // target.
    const bool viaBackBuffer = m_buffered && target != 1;
    if (viaBackBuffer) {
        gfxSelectTarget(1);
    }
    if (!m_transparent) {
        erase();
    }
    draw();
    m_painted = true;
    if (viaBackBuffer) {
        gfxCopyToScreen(alignedLeft(m_align, m_x, m_width), m_y, m_width, m_height);
        gfxSelectTarget(0);
    }
    // Drawn after the copy, because the label lies to the left of the control and so outside the
    // copied rectangle.
    if (getShowAccessLevels()) {
        drawAccessLevelLabel();
    }
    m_paintForced = false;
}

void GuiControl::erase()
{
    setFillColor(m_backColor);
    fillRectangle(alignedLeft(m_align, m_x, m_width), m_y, m_width, m_height);
}

// Does not paint by itself but posts a mail to the owner's process; without an owner nothing
// happens.
void GuiControl::requestRepaint()
{
    if (m_owner != nullptr) {
        gui::postToProcess(m_owner->getProcessIdent(), GuiPaintMail());
    }
}

void GuiControl::prepareOnce()
{
    if (m_prepared) {
        return;
    }
    // Set before the call, so that a nested call during prepare returns at once.
    m_prepared = true;
    prepare();
    // Checked after prepare so that colours set there count; -1 stands for no edit colour of its
    // own.
    if (m_editBackColor == -1) {
        m_editBackColor = m_backColor;
    }
}

// Does nothing for an empty item or without an owner or database, so callers may pass idents
// unchecked.
void GuiControl::subscribe(const DataBaseIdent& item)
{
    DataBaseAccess db;
    if (isSet(item) && m_owner != nullptr && db.getDataBase() != nullptr) {
        db.subscribe(item, m_owner->getProcessIdent(), false, true);
    }
}

void GuiControl::unsubscribe(const DataBaseIdent& item)
{
    DataBaseAccess db;
    if (isSet(item) && m_owner != nullptr && db.getDataBase() != nullptr) {
        db.unsubscribe(item, m_owner->getProcessIdent(), true);
    }
}

void GuiControl::subscribeValue()
{
    subscribe(m_valueIdent);
}

void GuiControl::unsubscribeValue()
{
    unsubscribe(m_valueIdent);
}

// Hands out the idents by reference, so the callback may change them in place. The flag is true
// for the value and its qualifier, whose change makes the shown value invalid. Empty idents are
// visited as well, so a callback has to test for them or pass them to something that does.
template <class Take>
void GuiControl::forEachItem(Take take)
{
    if (m_bound) {
        take(m_valueIdent, m_valueModuleType, true);
        take(m_qualifierIdent, m_qualifierModuleType, true);
    }
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        take(m_bindings[i], m_bindingModuleTypes[i], false);
        take(m_bindingQualifiers[i], m_bindingQualifierModuleTypes[i], false);
    }
    take(m_show.item, m_show.moduleType, false);
    take(m_enable.item, m_enable.moduleType, false);
}

// The gate for activate and deactivate. Unless keepMask is set, it also refreshes m_hidden from
// the mask as a side effect.
bool GuiControl::levelAndMaskAllow(bool keepMask)
{
    if (!currentLevelReaches()) {
        return false;
    }
    if (!keepMask) {
        m_hidden = isHiddenByMask();
        if (m_hidden) {
            return false;
        }
    }
    return true;
}

bool GuiControl::activate(bool keepMask)
{
    if (!levelAndMaskAllow(keepMask)) {
        return false;
    }
    if (m_bound) {
        // A value from an earlier activation may be outdated; acceptsInput refuses input until it
        // is marked valid again.
        m_valueValid = false;
    }
    forEachItem([this](DataBaseIdent& item, int, bool) { subscribe(item); });
    // The conditions are read after subscribing, so a change that comes later is notified and none
    // falls in between.
    m_enabled = holds(m_enable);
    m_hidden = !isShownByCondition();
    m_painted = false;
    return onActivate();
}

bool GuiControl::deactivate(bool keepMask)
{
    if (!levelAndMaskAllow(keepMask)) {
        return false;
    }
    forEachItem([this](DataBaseIdent& item, int, bool) { unsubscribe(item); });
    return onDeactivate();
}

bool GuiControl::takeFocus()
{
    if (!m_enabled || !currentLevelReaches() || !isVisible()) {
        return false;
    }
    invalidate();
    return focusIn();
}

void GuiControl::releaseFocus()
{
    invalidate();
    focusOut();
}

bool GuiControl::handleKey(int key, bool up)
{
    return up ? handleKeyUp(key) : handleKeyDown(key);
}

void GuiControl::mouseAction(int x, int y, int action)
{
    switch (action) {
    case 0: onMouseDown(x, y); break;
    case 1: onMouseUp(x, y); break;
    case 2: onMouseDrag(x, y); break;
    case 3: onMouseDoubleClick(x, y); break;
    case 4: onWheelUp(x, y); break;
    case 5: onWheelDown(x, y); break;
    default: break;
    }
}

// The speed grows with the number of clicks and keeps their sign: exponent 2, factor 0.5 and -3
// clicks give 3 * -3 * 0.5 = -4.5.
bool GuiControl::jog(int clicks)
{
    const double speed = std::pow(std::abs(clicks), m_jogExponent - 1.0) * clicks * m_jogFactor;
    return onJog(clicks, speed);
}

// The enable condition is asked again beside the cached m_enabled, so a change whose notification
// has not arrived yet already blocks input.
bool GuiControl::acceptsInput()
{
    return (!m_bound || m_valueValid) && m_enabled && holds(m_enable);
}

// Module type 0 marks the items whose unit setIndex rewrites; a single one is enough for true.
bool GuiControl::usesIndexedBinding()
{
    if (m_qualifierModuleType == 0 || m_valueModuleType == 0 || m_show.moduleType == 0) {
        return true;
    }
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        if (m_bindingModuleTypes[i] == 0 || m_bindingQualifierModuleTypes[i] == 0) {
            return true;
        }
    }
    return false;
}

// An empty item holds, whatever equal says. expected is cut to the width of the item, so 0x10005
// matches a word of 5. An unsupported type is reported and does not hold, even if equal is false.
bool GuiControl::evaluateCondition(const DataBaseIdent& item, int expected, bool equal)
{
    if (!isSet(item)) {
        return true;
    }
    DataBaseAccess db;
    bool ok = false;
    bool same = false;
    switch (itemValueType(item)) {
    case DB_KIND_LONG:
        same = db.getLong(item, ok) == expected;
        break;
    case DB_KIND_BOOL:
        same = static_cast<int>(db.getBool(item, ok)) == (expected & 0xFF);
        break;
    case DB_KIND_WORD:
        same = db.getWord(item, ok) == (expected & 0xFFFF);
        break;
    default:
        DebugInfo::reportAssertValue(kControlFile, 1595, item.id);
        return false;
    }
    return same == equal;
}

// Bits 0 to 3 of m_hideMask each hide the control for one value of the mask item: 5, binary 101,
// hides it at 0 and 2. Values outside 0 to 3 do not hide it, and without a database 0 is assumed.
bool GuiControl::isHiddenByMask()
{
    if (m_hideMask == 0) {
        return false;
    }
    DataBaseAccess db;
    bool ok = false;
    const DataBaseIdent mask = DataBaseIdent::own(m_maskItemId);
    const std::int32_t value = db.getDataBase() != nullptr ? db.getLong(mask, ok) : 0;
    return value >= 0 && value <= 3 && ((m_hideMask >> value) & 1) != 0;
}

// Only stores the condition. Its item is subscribed by the next activate, so conditions belong
// before activation.
void GuiControl::setCondition(Condition& condition, const DataBaseIdent& item, int expected, bool equal)
{
    condition.item = item;
    condition.equal = equal;
    condition.expected = expected;
    condition.moduleType = itemModuleType(item);
    localise(condition.item, condition.moduleType);
}

void GuiControl::setShowCondition(const DataBaseIdent& item, int expected, bool equal)
{
    setCondition(m_show, item, expected, equal);
}

void GuiControl::setEnableCondition(const DataBaseIdent& item, int expected, bool equal)
{
    setCondition(m_enable, item, expected, equal);
}

void GuiControl::addBinding(const DataBaseIdent& item, int qualifierItemId)
{
    DataBaseIdent binding = item;
    const int moduleType = bindingModuleType(binding);
    localise(binding, moduleType);
    DataBaseIdent qualifier = DataBaseIdent::own(qualifierItemId);
    // The -1 keeps a missing qualifier from passing for module type 0, which usesIndexedBinding
    // looks for.
    const int qualifierType = isSet(qualifier) ? itemModuleType(qualifier) : -1;
    localise(qualifier, qualifierType);
    // These four vectors run in parallel and must grow together, since the loops read them with a
    // common index.
    m_bindings.push_back(binding);
    m_bindingQualifiers.push_back(qualifier);
    m_bindingModuleTypes.push_back(moduleType);
    m_bindingQualifierModuleTypes.push_back(qualifierType);
    m_pointerItemId = item.id;
}

// Style 1 is style 0 with text and background swapped, and 7 and 9 are likewise the inverse of 6
// and 8. Styles not listed are left to the graphics layer.
void GuiControl::applyTextColors(int style)
{
    switch (style) {
    case 0: gfxSetTextColors(m_textColor, m_backColor); break;
    case 1: gfxSetTextColors(m_backColor, m_textColor); break;
    case 5: gfxSetTextColors(4, m_backColor); break;
    case 6: gfxSetTextColors(5, m_backColor); break;
    case 7: gfxSetTextColors(m_backColor, 5); break;
    case 8: gfxSetTextColors(m_altTextColor, m_backColor); break;
    case 9: gfxSetTextColors(m_backColor, m_altTextColor); break;
    default: gfxSelectStyleTextColors(style); break;
    }
}

void GuiControl::drawAccessLevelLabel()
{
    static const char* const kLabels[] = {"n", "", "o2", "o3", "o4", "s", "s2", "a", "p", "d"};
    const char* label = "";
    if (m_requiredLevel >= 0 && m_requiredLevel <= 9) {
        label = kLabels[m_requiredLevel];
    } else {
        DebugInfo::reportAssert(kControlFile, 1405);
    }
    const int length = static_cast<int>(std::char_traits<char>::length(label));
    selectFont(1);
    gfxSetTextColors(15, 0);
    gfxSetTextAlign(0);
    int width = 0;
    int height = 0;
    gfxGetTextExtent(label, length, &width, &height);
    // Subtracting the measured width makes the label end at the control's left edge.
    drawText(label, length, alignedLeft(m_align, m_x, m_width) - width, m_y, false);
}

// Marks the control with edit colour 4 and asks the owner's process for the keyboard. On success
// the colour stays until restoreEditBackColor is called; if the menu is missing, there is no owner
// or accept refuses, the old colour is put back.
bool GuiControl::requestScreenKeyboard(long menuId, const ScreenKeyboardMail& request,
                                       const std::function<bool(Menu*)>& accept)
{
    m_savedEditBackColor = m_editBackColor;
    m_editBackColor = 4;
    redraw();
    // getMenuHandler asserts that a process is registered, so this has to be asked first.
    MenuHandler* handler = GuiInterface::hasGuiProcess() ? GuiInterface::getMenuHandler() : nullptr;
    if (handler != nullptr && handler->hasMenu(menuId) && m_owner != nullptr &&
        (!accept || accept(handler->findMenu(menuId)))) {
        gui::postToProcess(m_owner->getProcessIdent(), request);
        return true;
    }
    m_editBackColor = m_savedEditBackColor;
    m_savedEditBackColor = -1;
    return false;
}

void GuiControl::restoreEditBackColor()
{
    // -1 means that nothing is saved, so a repeated call changes nothing.
    if (m_savedEditBackColor != -1) {
        m_editBackColor = m_savedEditBackColor;
        m_savedEditBackColor = -1;
    }
}

void GuiControl::setX(int x)
{
    // If onMoveX returns true, the move counts as dealt with and m_x is left alone; setY works the
    // same way.
    if (!onMoveX(x)) {
        m_x = x;
    }
}

void GuiControl::setY(int y)
{
    if (!onMoveY(y)) {
        m_y = y;
    }
}

// The order matters: unsubscribing needs the old unit and subscribing the new one.
void GuiControl::renew(DataBaseIdent& item, int index)
{
    unsubscribe(item);
    item.unit = index;
    subscribe(item);
}

void GuiControl::onDataBaseChange(const DataBaseIdent& changed)
{
    DataBaseAccess db;
    bool ok = false;
    if (m_bound) {
        if (changed == m_valueIdent) {
            onValueChanged();
        } else if (isSet(m_qualifierIdent) && changed == m_qualifierIdent) {
            // The qualifier supplies the index of the value item. If it is unchanged, the
            // subscription and the shown value stay as they are.
            const std::int32_t q = db.getLong(m_qualifierIdent, ok);
            if (q != m_valueIdent.index) {
                m_valueValid = false;
                unsubscribe(m_valueIdent);
                m_valueIdent.index = q;
                subscribe(m_valueIdent);
                onValueChanged();
            }
        }
    }
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        DataBaseIdent& binding = m_bindings[i];
        const DataBaseIdent& qualifier = m_bindingQualifiers[i];
        if (m_pointerItemId == changed.id) {
            // The changed item holds the id of the item to show, so the value subscription moves
            // from the old id to the new one.
            unsubscribe(m_valueIdent);
            m_valueIdent.id = db.getLong(changed, ok);
            subscribe(m_valueIdent);
            redraw();
        } else if (changed == binding) {
            onBindingChange(binding);
        } else if (isSet(qualifier) && changed == qualifier) {
            // A binding follows its own qualifier just as the value does.
            const std::int32_t v = db.getLong(qualifier, ok);
            if (v != binding.index) {
                unsubscribe(binding);
                binding.index = v;
                subscribe(binding);
            }
        }
    }
    if (isSet(m_show.item) && changed == m_show.item) {
        // The mask takes precedence: while it hides the control, a condition that holds does not
        // bring it back.
        const bool hidden = isHiddenByMask() || !holds(m_show);
        if (hidden != m_hidden) {
            m_hidden = hidden;
            if (!hidden) {
                redraw();
            } else {
                // The control can only clear its area; whatever else belongs there has to be
                // repainted by the owner.
                erase();
                requestRepaint();
            }
        }
    }
    if (isSet(m_enable.item) && changed == m_enable.item) {
        const bool enabled = holds(m_enable);
        if (enabled != m_enabled) {
            m_enabled = enabled;
            redraw();
        }
    }
}

// Brings visibility and subscriptions in line with the mask after an index change. Nothing happens
// without a mask or if this index was the last one applied.
void GuiControl::applyMask(int index, bool repaint)
{
    if (m_hideMask == 0 || index == m_maskIndex) {
        return;
    }
    const bool hidden = isHiddenByMask();
    if (hidden) {
        m_hidden = true;
        if (repaint) {
            erase();
            requestRepaint();
        }
    } else {
        m_hidden = false;
        if (repaint) {
            redraw();
        }
    }
    m_maskIndex = index;
    if (hidden) {
        // The mask is already evaluated. Without true, deactivate would find the control hidden
        // and return before unsubscribing.
        deactivate(true);
    } else {
        activate(true);
    }
    if (repaint) {
        redraw();
    }
}

void GuiControl::changeIndex(int index, int moduleType)
{
    // Once setIndex has fixed the index, items of module type 0 no longer follow a change.
    if (m_indexFixed && moduleType == 0) {
        return;
    }
    renewItems(index, moduleType, true);
    applyMask(index, true);
}

void GuiControl::rebindDataBase(int index, int moduleType) { renewItems(index, moduleType, false); }

// otherUnit chooses which items are renewed: those not yet at index, or those already there, which
// then subscribe afresh. For index 2, changeIndex moves an item at unit 1, while rebindDataBase
// renews one at unit 2.
void GuiControl::renewItems(int index, int moduleType, bool otherUnit)
{
    auto take = [&](DataBaseIdent& item, int itemType, bool value) {
        if (isSet(item) && itemType == moduleType && (item.unit != index) == otherUnit) {
            if (value) {
                m_valueValid = false;
            }
            renew(item, index);
        }
    };
    forEachItem(take);
}

// Unlike renewItems, this rewrites the units without moving subscriptions, so it belongs before
// activation. Afterwards changeIndex leaves items of module type 0 alone.
void GuiControl::setIndex(int index)
{
    forEachItem([index](DataBaseIdent& item, int itemType, bool) {
        if (isSet(item) && itemType == 0 && item.unit != index) {
            item.unit = index;
        }
    });
    applyMask(index, false);
    m_indexFixed = true;
}
