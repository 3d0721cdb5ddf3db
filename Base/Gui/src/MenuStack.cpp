#include "Gui/MenuStack.h"

#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kStackFile = "Base/Gui/Source/Gui/MenuStack";
}

void MenuStack::push(Menu* menu)
{
    if (m_depth >= kCapacity) {
        DebugInfo::reportAssert(kStackFile, 32);
        return;
    }
    m_menus[m_depth++] = menu;
}

void MenuStack::pop()
{
    if (m_depth <= 1) {
        DebugInfo::reportAssert(kStackFile, 46);
        return;
    }
    --m_depth;
}
