// zel::can::CanLogger: the CAN log of one net. The latest frames are kept in
// a ring buffer of capacity records; when it is full, its records go as one
// block into each of the two queues (one in RAM, one in the reserved NV-RAM)
// and the ring starts empty again.
//
// A dump writes, as text: the header block ("Central net CAN" for net 0,
// "Local net CAN" otherwise), the column header of the identifier mode, the
// records of the first queue's blocks oldest first, the records of the ring
// and "Last logging time: " with the time of the last record (of the ring,
// else of the queue's last push, else nothing).
//
// Record lines, time split into seconds and milliseconds:
//   11-bit: "%6ld.%03ld   %2d    %4d  %2d   %3d     %1d    " (status,
//           identifier, identifier >> 7, identifier & 0x7F, length)
//   29-bit: "%6ld.%03ld  %2d  %10lu  %10lx  %1d    " (status, identifier
//           in decimal and in hexadecimal, length)
// then " %2x" for each data byte, or "Corrupt log data!" for a length
// above 8.
//
// A dump into a new file lists the log directory (sorted), deletes its first
// files until at most 9 remain and writes "<directory>\<date_time>_<net>.CAN";
// the first queue is cleared afterwards. The logger dumps this way once at
// construction when its directory exists or can be made, so that what the
// queues kept from before is written out. A directory on the application
// disk is written with the disk's write protection lifted when it is on, and
// the protection is set again afterwards.
//
// Every operation runs under the logger's lock: a dump on the CAN log
// process's thread never reads a ring or a queue that a net is writing.
#ifndef ZELGENERAL_CAN_CANLOGGER_H
#define ZELGENERAL_CAN_CANLOGGER_H

#include <cstdint>
#include <mutex>
#include <vector>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/DDCanMailWithTime.h"
#include "ZelGeneral/can/ICanLogger.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class IDiskHandler;

namespace zel {
namespace time {
class ILocalClock;
}

namespace can {

class ICanLogHeaderWriter;
class ICanLogQueue;

class CanLogger : public ICanLogger {
public:
    // Nothing is owned; all must outlive the logger. A queue block holds
    // capacity records (22 bytes each) from its start; bytes beyond are 0. directory names the log
    // directory; a null clock is the process-wide local clock.
    CanLogger(std::uint16_t netNumber, bool extendedIdentifiers, std::int32_t capacity, ICanLogQueue& ramQueue,
              ICanLogQueue& nvRamQueue, ICanLogHeaderWriter& headerWriter, IDiskHandler& disk,
              const ZelFileInfo& directory, zel::time::ILocalClock* clock = nullptr);
    CanLogger(const CanLogger&) = delete;
    CanLogger& operator=(const CanLogger&) = delete;
    virtual ~CanLogger();

    void clear() override;
    bool writeTo(ZelText& stream) override;
    void logFrame(const DDCanMailWithTime& frame) override;
    void dump() override;

    // The text line of one record in the identifier mode.
    static ZelString formatRecord(DDCanMailWithTime& record, bool extendedIdentifiers);

private:
    std::int32_t ringCount() const;
    bool writeLocked(ZelText& stream, ICanLogQueue& queue);
    ZelFileInfo inDirectory(const ZelString& name) const;

    std::mutex m_lock;
    std::uint16_t m_netNumber;
    bool m_extendedIdentifiers;
    std::int32_t m_capacity;
    std::vector<DDCanMailWithTime> m_ring;
    std::int32_t m_head;
    std::int32_t m_tail;
    std::vector<DDCanMailWithTime> m_readBack;
    std::vector<unsigned char> m_block;
    ICanLogQueue& m_ramQueue;
    ICanLogQueue& m_nvRamQueue;
    ICanLogHeaderWriter& m_headerWriter;
    IDiskHandler& m_disk;
    ZelFileInfo m_directory;
    zel::time::ILocalClock* m_clock;
    ZelString m_creationDate;
    ZelString m_creationTime;
    ZelString m_lastDate;
    ZelString m_lastTime;
};

} // namespace can
} // namespace zel

#endif
