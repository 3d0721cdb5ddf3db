/*
 * Shows the messages of the local source or of the module selected in the database, choosing again
 * at each activation. The sources stand in one table shared by all views and guarded by a mutex.
 * The lock covers the table only: views keep plain pointers taken from it, so a source has to
 * outlive its use by a view.
 */
#include "Gui/ConsoleMessageView.h"

#include <map>
#include <mutex>

#include "Base/items/BaseLocalDbTable.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

const char* const kConsoleViewFile = "Base/Gui/Source/Gui/ConsoleMessageView";

struct ConsoleSources {
    std::mutex mutex;
    IMessageSource* local = nullptr;
    std::map<std::int32_t, IMessageSource*> modules;
};

ConsoleSources& consoleSources()
{
    // Built on first use, so a source can be registered even while other static objects are still
    // being initialised.
    static ConsoleSources s_sources;
    return s_sources;
}

}  // namespace

namespace ConsoleMessageSources {

void setLocal(IMessageSource* source)
{
    std::lock_guard<std::mutex> lock(consoleSources().mutex);
    consoleSources().local = source;
}

IMessageSource* getLocal()
{
    std::lock_guard<std::mutex> lock(consoleSources().mutex);
    return consoleSources().local;
}

void setModule(std::int32_t moduleNumber, IMessageSource* source)
{
    std::lock_guard<std::mutex> lock(consoleSources().mutex);
    consoleSources().modules[moduleNumber] = source;
}

bool findModule(std::int32_t moduleNumber, IMessageSource*& source)
{
    std::lock_guard<std::mutex> lock(consoleSources().mutex);
    // find adds nothing, whereas the index operator would enter a null source for an unknown
    // module. The caller can thus tell a missing entry from one registered as null.
    const auto found = consoleSources().modules.find(moduleNumber);
    if (found == consoleSources().modules.end()) {
        return false;
    }
    source = found->second;
    return true;
}

} // namespace ConsoleMessageSources

ConsoleMessageView::ConsoleMessageView(int requiredLevel, ZelProcessBase* process, int x, int y, int width,
                                       int height)
    : BaseMessageView(requiredLevel, process, x, y, width, height), m_source(ConsoleMessageSources::getLocal())
{
    setSource(m_source);
}

bool ConsoleMessageView::onActivate()
{
    bool ok = false;
    const std::int32_t module =
        m_db.getLong(DataBaseIdent::own(BaseLocalDbTable::kConsoleModuleSelection), ok);
    if (module == currentModuleNumber()) {
        m_source = ConsoleMessageSources::getLocal();
    } else {
        IMessageSource* source = nullptr;
        // In both failing cases m_source keeps its value, so the view goes on with the source it
        // had before.
        if (!ConsoleMessageSources::findModule(module, source)) {
            DebugInfo::reportAssertValue(kConsoleViewFile, 54, module);
        } else if (source == nullptr) {
            DebugInfo::reportAssertValue(kConsoleViewFile, 49, module);
        } else {
            m_source = source;
        }
    }
    setSource(m_source);
    return true;
}
