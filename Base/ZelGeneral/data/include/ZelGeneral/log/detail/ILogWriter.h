// zel::log::detail::ILogWriter: writes a log group to a file in the
// background, one run per start. A run's end is reported by a
// WritingFinishedEvent; start is not called while isWriting answers true.
#ifndef ZELGENERAL_LOG_DETAIL_ILOGWRITER_H
#define ZELGENERAL_LOG_DETAIL_ILOGWRITER_H

namespace zel::log::detail {

class ILogWriter {
public:
    virtual ~ILogWriter() = default;
    virtual void start() = 0;
    // Asks a running run to finish soon; returns at once.
    virtual void stop() = 0;
    virtual bool isWriting() const = 0;
};

} // namespace zel::log::detail

#endif
