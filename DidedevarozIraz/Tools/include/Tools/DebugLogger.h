// ruDedu::tools::DebugLogger: a trace printer whose destination is chosen at
// run time, usually through a long item of the machine function
// (DBI_HYD_DEBUG_PRINT_DESTINATION and its kind, 0 to 2):
//
//     0  nothing
//     1  the console (printText, printTextXY)
//     2  the developer log (an entry of kind 2, value 0), then the console
//
// Any other destination is a failed check with the destination as value,
// and the text still goes to the console. A trace is formatted into 299
// characters at most; a longer one is cut. The position of printXY is not
// part of the developer-log entry.
//
// A logger bound to a datapoint starts at destination 0 and follows the
// datapoint's notifications only; it does not read the value at start.
//
//     DebugLogger logger(server.getLongDatapoint(DbDatapointConfig(DataBaseIdent::own(id))));
//     logger.print("HydDriveCommand: %d\n", state);
#ifndef TOOLS_DEBUGLOGGER_H
#define TOOLS_DEBUGLOGGER_H

#include <atomic>
#include <cstdarg>
#include <cstdint>

#include "Tools/IDebugLogger.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace ruDedu::tools {

class DebugLogger : public IDebugLogger, public zel::datapoint::IDatapointSubscriber {
public:
    // The largest trace, without its terminator.
    static constexpr int kMaxTraceLength = 299;

    // A fixed destination, no datapoint.
    explicit DebugLogger(std::int32_t destination);
    // Bound to the datapoint (not owned; it outlives the logger). A null
    // datapoint throws AssertNotNullFailure "DebugLogger::m_dpLogDestination".
    explicit DebugLogger(zel::datapoint::LongDatapoint* dpLogDestination);
    explicit DebugLogger(zel::datapoint::LongDatapoint& dpLogDestination) : DebugLogger(&dpLogDestination) {}
    DebugLogger(const DebugLogger&) = delete;
    DebugLogger& operator=(const DebugLogger&) = delete;

    // Takes the bound datapoint's value as the destination; other
    // datapoints are ignored.
    void onDatapointChanged(zel::datapoint::Datapoint& dp) override;

    void print(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    void printXY(int x, int y, const char* format, ...) override __attribute__((format(printf, 4, 5)));

    std::int32_t getDestination() const { return m_destination.load(std::memory_order_relaxed); }

private:
    // Whether the text goes to the developer log, after the destination
    // check of the calling operation.
    bool toDeveloperLog(const char* file, int line) const;
    struct Position {
        int x;
        int y;
    };
    // Formats the trace and writes it to the developer log when that is the
    // destination (the check naming the calling operation's line), then to
    // the console, at the position when there is one; nothing when the
    // destination is nothing.
    void trace(int line, const Position* at, const char* format, va_list args) const
        __attribute__((format(printf, 4, 0)));

    zel::datapoint::LongDatapoint* m_dpLogDestination;
    std::atomic<std::int32_t> m_destination;
    zel::datapoint::FollowedDatapoints m_followed{this};
};

} // namespace ruDedu::tools

#endif
