#include "Gui/MultiLayoutContainer.h"

#include "Gui/GuiControlLayout.h"
#include "Gui/GuiInterface.h"
#include "Gui/Menu.h"
#include "Gui/MenuHandler.h"
#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kMultiLayoutFile = "Base/Gui/Source/MultiLayoutContainer";
}  // namespace

MultiLayoutContainer::MultiLayoutContainer(int requiredLevel, ZelProcessBase* process,
                                           const DataBaseIdent& layoutIdent, int x, int y, int width, int height,
                                           bool inHtml)
    : ControlContainer(requiredLevel, process, x, y, width, height, inHtml), m_layouts(kCapacity),
      m_savedFocus(kCapacity), m_layoutIdent(layoutIdent)
{
    if (m_layoutIdent.id != DataBaseIdent::kNoId) {
        addBinding(m_layoutIdent, -1);
        m_layoutIdent = m_bindings.back();
        // The layout item is a binding of its own, not the pointer to a main
        // item (the container has none): its changes reach onBindingChange.
        m_pointerItemId = -1;
    }
}

void MultiLayoutContainer::registerLayout(GuiControlLayout* layout)
{
    if (m_lastLayout + 1 >= kCapacity) {
        DebugInfo::reportAssert("ZelMap.h", 191);
        return;
    }
    ++m_lastLayout;
    m_layouts.insert(m_lastLayout, layout);
    m_savedFocus.insert(m_lastLayout, nullptr);
}

void MultiLayoutContainer::onBindingChange(const DataBaseIdent&)
{
    bool ok = false;
    const std::int32_t value = m_db.getLong(m_bindings.front(), ok);
    m_valueValid = ok;
    if (value != m_currentLayout || !m_layoutShown) {
        switchLayout(value);
        m_layoutShown = true;
    }
}

void MultiLayoutContainer::switchLayout(long number)
{
    GuiControlLayout* const* target = m_layouts.findValue(number);
    if (target == nullptr) {
        DebugInfo::reportAssertValue(kMultiLayoutFile, 96, static_cast<std::int32_t>(number));
        return;
    }
    Menu* menu = GuiInterface::getMenuHandler()->currentMenu();
    if (GuiControlLayout* const* left = m_layouts.findValue(m_currentLayout)) {
        for (GuiControl* control : (*left)->getControls()) {
            if (control->hasFocus()) {
                m_savedFocus.insert(m_currentLayout, control);
            }
        }
    }
    onLayoutSwitch(m_currentLayout, number);
    m_currentLayout = number;
    if (m_reactivateOnSwitch) {
        if (menu != nullptr) menu->deactivate();
        removeAllChildren();
        addLayout(**target);
        if (menu != nullptr) {
            menu->activate(true);
            GuiControl* saved = nullptr;
            if (m_savedFocus.find(number, saved) && saved != nullptr) {
                menu->focusControl(saved);
            }
        }
    } else {
        removeAllChildren();
        addLayout(**target);
        if (menu != nullptr) menu->invalidate();
    }
    if (menu != nullptr) {
        menu->paint();
    }
}

void MultiLayoutContainer::attachMenu(Menu* menu)
{
    rememberMenu(menu);
    if (m_lastLayout >= 0) {
        removeAllChildren();
        if (GuiControlLayout* const* layout = m_layouts.findValue(m_currentLayout)) {
            addLayout(**layout);
        }
    }
}

void MultiLayoutContainer::detachMenu(Menu* menu)
{
    removeAllChildren();
    forgetMenu(menu);
}

void MultiLayoutContainer::prepare()
{
    for (long i = 0; i < m_layouts.getCount(); ++i) {
        for (GuiControl* control : m_layouts.getValueAt(i)->getControls()) {
            control->prepareOnce();
        }
    }
}
