// zel::log::detail::EventTextFileWriter: writes a log group (an event
// group) as a list, one line per recorded value, every cell 30 characters
// wide (longer texts whole), S the separator:
//
//     #Version = 1.0
//     #Created = 2024-03-05 09:07:03
//     Time                          SDatapoint                     SValue
//     001:02:03,000004              SPump state                    SStarted
//
// The time is the value's time stamp as hours, minutes, seconds and
// microseconds; a vector value gives one cell per element. Unlike the
// column file it writes to the file it is given. writeData writes what the
// group holds from its oldest entry on and then follows it: while nothing
// is new it pauses 100 ms at a time as long as the group is started, and it
// ends once the group is stopped and everything is written, or on stop. An
// iterator that the group overwrote is replaced by a new one, which starts
// again at the oldest entry held (entries still held are written again,
// overwritten ones are missing).
//
// writeHeader (create or truncate) and writeData (append) open and close
// the file themselves and throw zel::exception::FileInaccessibleException
// naming it when it cannot be opened. stop may come from any thread.
#ifndef ZELGENERAL_LOG_DETAIL_EVENTTEXTFILEWRITER_H
#define ZELGENERAL_LOG_DETAIL_EVENTTEXTFILEWRITER_H

#include <atomic>
#include <cstdint>

#include "ZelBasic/StringBuilder.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/detail/IFileWriter.h"
#include "ZelGeneral/log/detail/ValueTextVisitor.h"

namespace zel {
namespace time {
class ILocalClock;
}
namespace log::detail {

class EventTextFileWriter : public IFileWriter, public ValueTextVisitor {
public:
    static constexpr std::int32_t kCellWidth = 30;
    static constexpr std::uint32_t kPauseMs = 100;

    // Neither the group nor the separator text is copied or owned; both must
    // outlive the writer. The clock dates the header (null: the
    // process-wide local clock).
    EventTextFileWriter(ILogGroup* group, const ZelFileInfo& file, const char* separator,
                        zel::time::ILocalClock* clock = nullptr);
    ~EventTextFileWriter() override;
    EventTextFileWriter(const EventTextFileWriter&) = delete;
    EventTextFileWriter& operator=(const EventTextFileWriter&) = delete;

    void writeHeader() override;
    void writeData() override;
    void stop() override;

private:
    void writeLine(ZelText& file, const ITimeValuePair& pair);

    ILogGroup* m_pGroup;
    ZelFileInfo m_file;
    const char* m_separator;
    StringBuilder m_line;
    std::atomic<bool> m_running;
    ZelDateTimeProvider m_dateTime;
};

} // namespace log::detail
} // namespace zel

#endif
