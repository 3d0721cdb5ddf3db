#include "HelvikBase/HelvikPerformanceConsoleMenu.h"

#include "Gui/ConsoleCommandEdit.h"
#include "Gui/ConsoleMessageView.h"
#include "Gui/StrOutView.h"
#include "Gui/StringView.h"
#include "HelvikBase/ConsoleLines.h"

namespace {

const DataBaseIdent kUnbound(-1, -1, -1);
constexpr int kLevel = 1;

} // namespace

HelvikPerformanceConsoleMenu::HelvikPerformanceConsoleMenu(ZelProcessBase* process, long menuId)
    : Menu(menuId, process, false, false, kUnbound, false)
{
    ConsoleLines::registerLocal();
    m_owned.push_back(std::make_unique<StringView>(kLevel, process, static_cast<int>(menuId), 10, 10, 0, 0, false));
    m_owned.push_back(std::make_unique<StrOutView>(kLevel, process, ZelString("Console"), 320, 16, 1, 5, false));
    m_owned.push_back(std::make_unique<ConsoleMessageView>(kLevel, process, 20, 60, 570, 300));
    m_owned.push_back(std::make_unique<ConsoleCommandEdit>(kLevel, process, 20, 370, 570, 50));
    for (const auto& control : m_owned) {
        addControl(control.get());
    }
    // The page opens ready for a command: keys go to the edit, not to the
    // view above it.
    setInitialControl(m_owned.back().get());
}

HelvikPerformanceConsoleMenu::~HelvikPerformanceConsoleMenu() = default;
