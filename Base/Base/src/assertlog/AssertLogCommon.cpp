#include "Base/assertlog/AssertLogCommon.h"

#include <cstdio>

#include "Base/BaseLogWriter.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/logfileservice/LogExportCopy.h"
#include "Base/module/CurrentModule.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelDateProvider.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelTimeProvider.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/mail/StringMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"

namespace zel::assertlog {

namespace {

std::uint32_t assertLogSystemTicks() { return OSH_getTickCount(); }

} // namespace

IAssertLogWriter::~IAssertLogWriter() = default;

bool AssertLogFileWriter::writeLine(ZelFile& file, const ZelString& text) { return file.writeLine(text, true); }

AssertLogCommon::AssertLogCommon(TickSource ticks) : m_ticks(ticks != nullptr ? ticks : assertLogSystemTicks)
{
    ZelTimeProvider().getTimeString(m_createdTime);
    ZelDateProvider().getDateString(m_createdDate);
}

std::int32_t AssertLogCommon::announcedEventId()
{
    // A CCI announces as any other module.
    return valueForModuleType(currentModuleType(), {-99956, -99958, -99949}, -99949);
}

AssertLogItem AssertLogCommon::makeItem(ZelMail& mail)
{
    StringMail message;
    mail.rewind();
    message.fromMail(mail);
    ZelString time;
    ZelDateTimeProvider().getDateTimeString(time);
    return AssertLogItem(message.getText(), message.getValue(), ticks(), time);
}

bool AssertLogCommon::isRecent(const AssertLogItem& item)
{
    for (ZelList<AssertLogItem>::Node* node = m_recentAsserts.getHead(); node != nullptr; node = node->next) {
        if (node->value.equals(item)) {
            node->value = item;
            return true;
        }
    }
    m_recentAsserts.addHead(item);
    return false;
}

void AssertLogCommon::announce(const AssertLogItem& item)
{
    if (isRecent(item)) {
        return;
    }
    zel::eventreport::reportBoomEvent(announcedEventId(), currentModuleIndex());
}

void AssertLogCommon::expireRecent()
{
    const std::uint32_t now = ticks();
    while (m_recentAsserts.getTail() != nullptr &&
           OSH_tickDiff(now, m_recentAsserts.getTail()->value.m_tickCount) >= kRecentTimeMs) {
        ZelList<AssertLogItem>::Node* tail = m_recentAsserts.getTail();
        m_scratch = tail->value;
        m_recentAsserts.removeAt(tail);
    }
    if (m_recentAsserts.count() > kRecentLimit) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        while (m_recentAsserts.count() > kRecentKeep) {
            ZelList<AssertLogItem>::Node* tail = m_recentAsserts.getTail();
            m_recentAsserts.removeAt(tail);
        }
    }
}

long AssertLogCommon::writeHeader(ZelFile& file)
{
    const ILogHeaderSource& source = ILogHeaderSource::installed();
    char title[200];
    std::snprintf(title, sizeof title, "!!!!!!!!!!!!!!!!!! %s no. %d Assert Log !!!!!!!!!!!!!!!!!!",
                  logModuleTypeName(currentModuleType(), "Unknown"), static_cast<int>(currentModuleIndex() + 1));
    char created[200];
    std::snprintf(created, sizeof created, "!!Created: %s %s", m_createdDate.c_str(), m_createdTime.c_str());
    const ZelString lines[] = {ZelString(title), zel::logging::BaseLogWriter::getSerialNumberLine(source),
                               ZelString(created), zel::logging::BaseLogWriter::getVersionLine(source),
                               zel::logging::BaseLogWriter::getClosingLine()};
    long written = 0;
    for (const ZelString& line : lines) {
        file.writeLine(line, true);
        written += line.getLength() + 2;
    }
    return written;
}

bool AssertLogCommon::exportLogFiles(zel::remotefile::ZelRemoteFileInfo& destination)
{
    const std::string name = zel::logfileservice::exportFileStem() + ".ASS";
    std::shared_ptr<ZelFile> local = zel::logfileservice::makeLocalExportFile(name);
    if (!writeLogToFile(*local)) {
        return false;
    }
    return zel::logfileservice::copyToRenamedDestination(
        *local, destination, zel::logfileservice::joinExportPath(zel::logfileservice::exportFolder(destination), name));
}

} // namespace zel::assertlog
