// zel::log::detail::ColumnTextFileWriter: writes a log group whose samplers
// record in step (a cyclic or sync group) as a table, one line per sample
// time and one column per datapoint (per element for a vector datapoint),
// values right-aligned in columns of fixed width. S is the separator:
//
//     Version = 1.0
//     #Created = 2024-03-05 09:07:03
//     Time               S<name>      S<vector>(0) S<vector>(1)
//           1000000000000S          5S      1.500000e+000S ...
//
// Every run writes a file of its own: the template's name with the local
// day of month, hour, minute and second put in front of its extension
// (CYC.TXT becomes CYC05090703.TXT). The time of a line is the time stamp
// of its first value in whole milliseconds. A column is as wide as the
// datapoint kind's widest value (DatapointProperties.h) or its name,
// whichever is wider; longer texts are written whole. A row that the data
// or a stop cuts short is not written.
//
// writeHeader and writeData open and close the file themselves (write, then
// append) and throw zel::exception::FileInaccessibleException naming the
// template when it cannot be opened; an iterator that the group overwrote
// throws zel::exception::InvalidIteratorException out of writeData. stop may
// come from any thread.
#ifndef ZELGENERAL_LOG_DETAIL_COLUMNTEXTFILEWRITER_H
#define ZELGENERAL_LOG_DETAIL_COLUMNTEXTFILEWRITER_H

#include <atomic>
#include <cstdint>
#include <vector>

#include "ZelBasic/StringBuilder.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/detail/IFileWriter.h"
#include "ZelGeneral/log/detail/ValueTextVisitor.h"

namespace zel {
namespace time {
class ILocalClock;
}
namespace log::detail {

class ColumnTextFileWriter : public IFileWriter, public ValueTextVisitor {
public:
    // Neither the group nor the separator text is copied or owned; both must
    // outlive the writer. The clock dates the file (null: the process-wide
    // local clock).
    ColumnTextFileWriter(ILogGroup* group, const ZelFileInfo& fileTemplate, const char* separator,
                         zel::time::ILocalClock* clock = nullptr);
    ~ColumnTextFileWriter() override;
    ColumnTextFileWriter(const ColumnTextFileWriter&) = delete;
    ColumnTextFileWriter& operator=(const ColumnTextFileWriter&) = delete;

    void writeHeader() override;
    void writeData() override;
    void stop() override;

    // The file of the current run (set by writeHeader).
    const ZelFileInfo& getRunFile() const { return m_runFile; }

private:
    struct Column {
        zel::datapoint::Datapoint* datapoint;
        std::int32_t width;
        bool vector;
        std::int32_t count;
    };

    void nameRunFile();
    void buildColumns();
    void appendHeaderCells(const Column& column);
    void appendRight(const ZelString& text, std::int32_t width);

    ILogGroup* m_pGroup;
    ZelFileInfo m_template;
    const char* m_separator;
    StringBuilder m_line;
    std::vector<Column> m_columns;
    std::atomic<std::int32_t> m_running;
    ZelFileInfo m_runFile;
    ZelDateTimeProvider m_dateTime;
};

} // namespace log::detail
} // namespace zel

#endif
