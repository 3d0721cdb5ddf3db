#include "ZelGeneral/log/detail/ColumnTextFileWriter.h"

#include <cinttypes>
#include <cstdio>
#include <memory>

#include "Hw/file_shell.h"
#include "ZelBasic/Duration.h"
#include "ZelBasic/FileInaccessibleException.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/log/IDataValue.h"
#include "ZelGeneral/log/detail/DatapointProperties.h"

namespace zel::log::detail {

namespace {

constexpr std::size_t kColumnLineCapacity = 20;
constexpr std::int32_t kTimeWidth = 19;

ZelString decimal(std::int32_t value)
{
    return ZelString(static_cast<long>(value));
}

std::int32_t length(const ZelString& text)
{
    return static_cast<std::int32_t>(text.getLength());
}

void appendLeft(StringBuilder& line, const ZelString& text, std::int32_t width)
{
    line.append(text.c_str());
    if (length(text) < width) {
        line.appendBlanks(static_cast<unsigned>(width - length(text)));
    }
}

} // namespace

ColumnTextFileWriter::ColumnTextFileWriter(ILogGroup* group, const ZelFileInfo& fileTemplate, const char* separator,
                                           zel::time::ILocalClock* clock)
    : m_pGroup(group),
      m_template(fileTemplate),
      m_separator(separator),
      m_line(kColumnLineCapacity),
      m_columns(),
      m_running(0),
      m_runFile(fileTemplate),
      m_dateTime(clock)
{
}

ColumnTextFileWriter::~ColumnTextFileWriter() = default;

void ColumnTextFileWriter::nameRunFile()
{
    ZelString name(m_template.getName());
    ZelString extension;
    m_template.getExtension(extension);
    ZelString dotted(".");
    dotted += extension;
    ZelSystemTime now;
    m_dateTime.getSystemTime(now);
    ZelString stamped;
    stamped.format("%02d%02d%02d%02d%s", now.day, now.hour, now.minute, now.second, dotted.c_str());
    name.replace(dotted, stamped);
    m_runFile = ZelFileInfo(m_template.getFileType(), m_template.getDisk(), name, m_template.getFormat(),
                            FSH_isUpperCaseNames(), m_template.getOsShell());
}

void ColumnTextFileWriter::buildColumns()
{
    m_columns.clear();
    const std::int32_t n = m_pGroup->size();
    m_columns.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        zel::datapoint::Datapoint* datapoint = m_pGroup->getElement(i);
        std::int32_t nameWidth = length(datapoint->getConfig().getName());
        Column column{datapoint, 0, false, 1};
        if (auto* vector = dynamic_cast<zel::datapoint::VectorDatapoint*>(datapoint)) {
            column.count = vector->size();
            column.vector = true;
            nameWidth += 2 + length(decimal(column.count - 1));
        } else if (datapoint->isIndexed()) {
            nameWidth += 2 + length(decimal(datapoint->getConfig().getKey().getDiscriminator()));
        }
        DatapointProperties properties;
        datapoint->acceptConst(properties);
        column.width = properties.getValueWidth() > nameWidth ? properties.getValueWidth() : nameWidth;
        m_columns.push_back(column);
    }
}

void ColumnTextFileWriter::appendHeaderCells(const Column& column)
{
    const zel::datapoint::DatapointConfig& config = column.datapoint->getConfig();
    if (!column.vector) {
        ZelString cell(config.getName());
        if (column.datapoint->isIndexed()) {
            cell += "(";
            cell += decimal(config.getKey().getDiscriminator());
            cell += ")";
        }
        appendLeft(m_line, cell, column.width);
        return;
    }
    for (std::int32_t k = 0; k < column.count; ++k) {
        if (k > 0) {
            m_line.append(m_separator);
        }
        ZelString cell(config.getName());
        cell += "(";
        cell += decimal(k);
        cell += ")";
        appendLeft(m_line, cell, column.width);
    }
}

void ColumnTextFileWriter::appendRight(const ZelString& text, std::int32_t width)
{
    if (length(text) < width) {
        m_line.appendBlanks(static_cast<unsigned>(width - length(text)));
    }
    m_line.append(text.c_str());
}

void ColumnTextFileWriter::writeHeader()
{
    nameRunFile();
    ZelDiskFile file(m_runFile, std::make_shared<IDisk>(nullptr, m_runFile.getOsShell()));
    if (!file.open(ZelText::TextWrite)) {
        throw zel::exception::FileInaccessibleException(__FILE__, __LINE__, m_template.getName().c_str());
    }
    buildColumns();
    ZelString created;
    file.writeLine("Version = 1.0", true);
    file.writeLine(ZelString("#Created = ") + m_dateTime.getDateTimeString(created), true);
    m_line.clear();
    m_line.append("Time");
    m_line.appendBlanks(kTimeWidth - 4);
    m_line.append(m_separator);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (i > 0) {
            m_line.append(m_separator);
        }
        appendHeaderCells(m_columns[i]);
    }
    file.writeLine(m_line.c_str(), true);
    file.close();
}

void ColumnTextFileWriter::writeData()
{
    ZelDiskFile file(m_runFile, std::make_shared<IDisk>(nullptr, m_runFile.getOsShell()));
    if (!file.open(ZelText::TextAppend)) {
        throw zel::exception::FileInaccessibleException(__FILE__, __LINE__, m_template.getName().c_str());
    }
    if (m_columns.empty()) {
        buildColumns();
    }
    const std::size_t c = m_columns.size();
    boost::shared_ptr<ITimeValuePairIterator> iterator = m_pGroup->createSnapshotIterator();
    m_running.exchange(1);
    std::size_t i = 0;
    while (m_running.load() != 0) {
        if (c < 1 || !iterator->hasNext()) {
            break;
        }
        const boost::shared_ptr<ITimeValuePair> pair = iterator->next();
        if (i == 0) {
            m_line.clear();
            char time[32];
            std::snprintf(time, sizeof(time), "%19" PRId64,
                          static_cast<std::int64_t>(zel::time::Duration(pair->getTimeStamp()).getMilliseconds()));
            m_line.append(time);
            m_line.append(m_separator);
        }
        pair->getValue().acceptConst(*this);
        const std::vector<ZelString>& texts = getTexts();
        for (std::size_t k = 0; k < texts.size(); ++k) {
            if (k > 0) {
                m_line.append(m_separator);
            }
            appendRight(texts[k], m_columns[i].width);
        }
        if (i + 1 < c) {
            m_line.append(m_separator);
        } else {
            file.writeLine(m_line.c_str(), true);
        }
        i = (i + 1) % c;
    }
    file.close();
}

void ColumnTextFileWriter::stop()
{
    m_running.exchange(0);
}

} // namespace zel::log::detail
