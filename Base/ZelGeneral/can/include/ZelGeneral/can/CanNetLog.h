// zel::can::CanNetLog: the log state of one CAN net: logging on or off (one
// switch for sent and received frames), log-all or a list of identifiers,
// and the time since the log was started.
//
// Records go to the net's binary log file on the RAM disk while the
// process-wide file switch is on, else to the net's CanLogger. The file,
// "<prefix>.BIN", begins with the u32 1000 (time units per second) and one
// byte, 1 for a 29-bit net; then each record in its 22-byte form.
//
// The net calls every operation under its own mutex; the log itself is not
// locked. The time comes from the tick source given (milliseconds).
#ifndef ZELGENERAL_CAN_CANNETLOG_H
#define ZELGENERAL_CAN_CANNETLOG_H

#include <cstdint>
#include <memory>
#include <set>

#include "Hw/DDCanNet.h"
#include "Hw/ZelStopWatch.h"
#include "ZelBasic/ZelString.h"

class ZelRamFile;

namespace zel::can {

class ICanLogger;

class CanNetLog {
public:
    static constexpr std::int32_t kSentStatus = 0;
    static constexpr std::int32_t kReceivedStatus = 9;

    // "%s_%1d_%s" of the module text, the net number and the net name with
    // "/" and ";" made "_".
    static ZelString makeFilePrefix(const char* moduleText, std::uint16_t netNumber, const char* netName);
    static void setFileSwitch(bool on);
    static bool isFileSwitchOn();

    // Off, log-all on, no logger. A null tick source is the OS tick count.
    CanNetLog(bool extendedIdentifiers, const ZelString& filePrefix, ZelStopWatch::TickSource ticks = nullptr);
    ~CanNetLog();
    CanNetLog(const CanNetLog&) = delete;
    CanNetLog& operator=(const CanNetLog&) = delete;

    // Not owned; null logs to no logger.
    void setLogger(ICanLogger* logger) { m_logger = logger; }
    // Nothing when already on (off). Print "Start  CAN Log" ("Stop  CAN Log").
    void start();
    void stop();
    bool isOn() const { return m_on; }
    void setLogAll() { m_logAll = true; }
    // Also switches log-all off.
    void addIdentifier(std::uint32_t identifier);

    // Records the frame when the log is on and takes its identifier.
    void log(const DDCanFrame& frame, std::int32_t status);

private:
    const bool m_extendedIdentifiers;
    const ZelString m_filePrefix;
    ZelStopWatch m_time;
    bool m_on;
    bool m_logAll;
    std::set<std::uint32_t> m_identifiers;
    ICanLogger* m_logger;
    std::unique_ptr<ZelRamFile> m_file;
};

} // namespace zel::can

#endif
