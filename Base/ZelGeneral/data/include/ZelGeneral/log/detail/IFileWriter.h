// zel::log::detail::IFileWriter: one file format of the log files, driven
// by a LogFileWriter run on a worker thread: writeHeader creates the file and
// writes its header, then writeData appends the group's data until the data
// ends or stop is called. Both throw on failure; a file that cannot be
// opened gives zel::exception::FileInaccessibleException. stop may come
// from any thread and makes a running writeData finish after the line it
// is writing.
#ifndef ZELGENERAL_LOG_DETAIL_IFILEWRITER_H
#define ZELGENERAL_LOG_DETAIL_IFILEWRITER_H

namespace zel::log::detail {

class IFileWriter {
public:
    virtual ~IFileWriter() = default;
    virtual void writeHeader() = 0;
    virtual void writeData() = 0;
    virtual void stop() = 0;
};

} // namespace zel::log::detail

#endif
