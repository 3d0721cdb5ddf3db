#include "ZelGeneral/log/detail/EventTextFileWriter.h"

#include <memory>

#include "Hw/os_shell_time.h"
#include "ZelBasic/Duration.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/FileInaccessibleException.h"
#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/log/IDataValue.h"

namespace zel::log::detail {

namespace {

constexpr std::size_t kEventLineCapacity = 20;
constexpr unsigned kTimePadding = 14;

void appendCell(StringBuilder& line, const char* text)
{
    const ZelString cell(text);
    line.append(cell.c_str());
    const std::int32_t length = static_cast<std::int32_t>(cell.getLength());
    if (length < EventTextFileWriter::kCellWidth) {
        line.appendBlanks(static_cast<unsigned>(EventTextFileWriter::kCellWidth - length));
    }
}

} // namespace

EventTextFileWriter::EventTextFileWriter(ILogGroup* group, const ZelFileInfo& file, const char* separator,
                                         zel::time::ILocalClock* clock)
    : m_pGroup(group), m_file(file), m_separator(separator), m_line(kEventLineCapacity), m_running(false),
      m_dateTime(clock)
{
}

EventTextFileWriter::~EventTextFileWriter() = default;

void EventTextFileWriter::writeHeader()
{
    ZelDiskFile file(m_file, std::make_shared<IDisk>(nullptr, m_file.getOsShell()));
    if (!file.open(ZelText::TextWrite)) {
        throw zel::exception::FileInaccessibleException(__FILE__, __LINE__, m_file.getName().c_str());
    }
    ZelString created;
    file.writeLine("#Version = 1.0", true);
    file.writeLine(ZelString("#Created = ") + m_dateTime.getDateTimeString(created), true);
    m_line.clear();
    appendCell(m_line, "Time");
    m_line.append(m_separator);
    appendCell(m_line, "Datapoint");
    m_line.append(m_separator);
    appendCell(m_line, "Value");
    file.writeLine(m_line.c_str(), true);
    file.close();
}

void EventTextFileWriter::writeLine(ZelText& file, const ITimeValuePair& pair)
{
    m_line.clear();
    ZelString time;
    zel::time::Duration(pair.getTimeStamp()).toString(time);
    m_line.append(time.c_str());
    m_line.appendBlanks(kTimePadding);
    m_line.append(m_separator);
    const zel::datapoint::Datapoint* datapoint = pair.getValue().getDatapoint();
    appendCell(m_line, datapoint != nullptr ? datapoint->getConfig().getName().c_str() : "");
    m_line.append(m_separator);
    pair.getValue().acceptConst(*this);
    const std::vector<ZelString>& texts = getTexts();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (k > 0) {
            m_line.append(m_separator);
        }
        appendCell(m_line, texts[k].c_str());
    }
    file.writeLine(m_line.c_str(), true);
}

void EventTextFileWriter::writeData()
{
    ZelDiskFile file(m_file, std::make_shared<IDisk>(nullptr, m_file.getOsShell()));
    if (!file.open(ZelText::TextAppend)) {
        throw zel::exception::FileInaccessibleException(__FILE__, __LINE__, m_file.getName().c_str());
    }
    boost::shared_ptr<ITimeValuePairIterator> iterator = m_pGroup->createStreamIterator();
    m_running.store(true);
    while (m_running.load()) {
        try {
            if (iterator->hasNext()) {
                writeLine(file, *iterator->next());
            } else if (m_pGroup->isStarted()) {
                OSH_sleep(kPauseMs);
            } else {
                m_running.store(false);
            }
        } catch (const zel::exception::InvalidIteratorException&) {
            iterator = m_pGroup->createStreamIterator();
        }
    }
    file.close();
}

void EventTextFileWriter::stop()
{
    m_running.store(false);
}

} // namespace zel::log::detail
