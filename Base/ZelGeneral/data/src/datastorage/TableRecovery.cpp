#include "ZelGeneral/datastorage/TableRecovery.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"

namespace zel::datastorage {

TableRecovery::TableRecovery(const std::string& className, const std::string& logWord)
    : m_className(className), m_logWord(logWord)
{
}

void TableRecovery::print(const std::string& operation, const DatabaseException& e) const
{
    printHook("%s::%s: %s\n", m_className.c_str(), operation.c_str(), e.what());
}

void TableRecovery::printWithPrefix(const std::string& prefix, const DatabaseException& e) const
{
    printHook("%s: %s\n", prefix.c_str(), e.what());
}

void TableRecovery::reportCorrupt() const
{
    DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s database corrupt", m_logWord.c_str());
}

void TableRecovery::reportFatal() const
{
    DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s database fatal error", m_logWord.c_str());
}

void TableRecovery::reportFailure() const
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
}

} // namespace zel::datastorage
