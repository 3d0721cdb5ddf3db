#include "ZelGeneral/can/CanLogger.h"

#include <algorithm>

#include "ZelBasic/ZelDateProvider.h"
#include "ZelBasic/ZelDateTimeProvider.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasic/ZelTimeProvider.h"
#include "ZelGeneral/can/ICanLogHeaderWriter.h"
#include "ZelGeneral/can/ICanLogQueue.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace zel::can {

namespace {

constexpr std::int32_t kCanLoggerKeptFiles = 9;
constexpr const char* kCanLoggerStandardColumns = "    Time(s) STATUS CANID CFC MODULE LENGTH  DATA(hex)\n";
constexpr const char* kCanLoggerExtendedColumns = "    Time(s) STATUS  CANID(dec)  CANID(hex) LENGTH  DATA(hex)\n";

// Room for a ring of records and for a block of either queue.
std::size_t canLoggerBlockBytes(std::int32_t records, const ICanLogQueue& ramQueue, const ICanLogQueue& nvRamQueue)
{
    const std::int32_t ring = records * static_cast<std::int32_t>(DDCanMailWithTime::kSerializedSize);
    return static_cast<std::size_t>(std::max({ring, ramQueue.getBlockSize(), nvRamQueue.getBlockSize()}));
}

} // namespace

ICanLogHeaderWriter::~ICanLogHeaderWriter() = default;

CanLogger::CanLogger(std::uint16_t netNumber, bool extendedIdentifiers, std::int32_t capacity,
                     ICanLogQueue& ramQueue, ICanLogQueue& nvRamQueue, ICanLogHeaderWriter& headerWriter,
                     IDiskHandler& disk, const ZelFileInfo& directory, zel::time::ILocalClock* clock)
    : m_netNumber(netNumber), m_extendedIdentifiers(extendedIdentifiers), m_capacity(capacity > 0 ? capacity : 1),
      m_ring(static_cast<std::size_t>(m_capacity) + 1), m_head(0), m_tail(0),
      m_readBack(static_cast<std::size_t>(m_capacity) + 1),
      m_block(canLoggerBlockBytes(m_capacity, ramQueue, nvRamQueue), 0), m_ramQueue(ramQueue),
      m_nvRamQueue(nvRamQueue), m_headerWriter(headerWriter), m_disk(disk), m_directory(directory), m_clock(clock)
{
    ZelDateProvider(m_clock).getDateString(m_creationDate);
    ZelTimeProvider(m_clock).getTimeString(m_creationTime);
    if (m_disk.isDirectory(m_directory) || m_disk.createDirectory(m_directory, true)) {
        dump();
    }
}

CanLogger::~CanLogger() = default;

std::int32_t CanLogger::ringCount() const
{
    const std::int32_t slots = static_cast<std::int32_t>(m_ring.size());
    return (m_tail - m_head + slots) % slots;
}

void CanLogger::clear()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_ramQueue.clear();
    m_nvRamQueue.clear();
    m_head = 0;
    m_tail = 0;
}

void CanLogger::logFrame(const DDCanMailWithTime& frame)
{
    std::lock_guard<std::mutex> hold(m_lock);
    const std::int32_t slots = static_cast<std::int32_t>(m_ring.size());
    if (ringCount() == m_capacity) {
        unsigned char* at = m_block.data();
        for (std::int32_t i = m_head; i != m_tail; i = (i + 1) % slots) {
            at += m_ring[static_cast<std::size_t>(i)].serialize(at, DDCanMailWithTime::kSerializedSize, true);
        }
        m_ramQueue.push(m_block.data());
        m_nvRamQueue.push(m_block.data());
        m_head = 0;
        m_tail = 0;
    }
    m_ring[static_cast<std::size_t>(m_tail)] = frame;
    m_tail = (m_tail + 1) % slots;
    ZelDateProvider(m_clock).getDateString(m_lastDate);
    ZelTimeProvider(m_clock).getTimeString(m_lastTime);
}

ZelString CanLogger::formatRecord(DDCanMailWithTime& record, bool extendedIdentifiers)
{
    const long seconds = record.getTime() / 1000;
    const long milliseconds = record.getTime() % 1000;
    ZelString line;
    if (extendedIdentifiers) {
        line.format("%6ld.%03ld  %2d  %10lu  %10lx  %1d    ", seconds, milliseconds, record.getStatus(),
                    static_cast<unsigned long>(record.id), static_cast<unsigned long>(record.id), record.length);
    } else {
        line.format("%6ld.%03ld   %2d    %4d  %2d   %3d     %1d    ", seconds, milliseconds, record.getStatus(),
                    static_cast<int>(record.id), static_cast<int>(record.id >> 7), static_cast<int>(record.id & 0x7F),
                    record.length);
    }
    if (record.length > DDCanNet::kMaxData) {
        line += "Corrupt log data!";
        return line;
    }
    for (std::uint16_t i = 0; i < record.length; ++i) {
        ZelString byte;
        byte.format(" %2x", record.data[i]);
        line += byte;
    }
    return line;
}

bool CanLogger::writeTo(ZelText& stream)
{
    std::lock_guard<std::mutex> hold(m_lock);
    return writeLocked(stream, m_ramQueue);
}

bool CanLogger::writeLocked(ZelText& stream, ICanLogQueue& queue)
{
    if (!stream.open(ZelText::TextWrite)) {
        return false;
    }
    m_headerWriter.writeHeader(stream, m_netNumber == 0 ? "Central net CAN" : "Local net CAN", m_creationDate,
                               m_creationTime);
    stream.writeLine(m_extendedIdentifiers ? kCanLoggerExtendedColumns : kCanLoggerStandardColumns, false);
    std::int32_t position = 0;
    while (queue.next(m_block.data(), position)) {
        const unsigned char* at = m_block.data();
        for (std::int32_t i = 0; i < m_capacity; ++i, at += DDCanMailWithTime::kSerializedSize) {
            DDCanMailWithTime& record = m_readBack[static_cast<std::size_t>(i)];
            record.serialize(const_cast<unsigned char*>(at), DDCanMailWithTime::kSerializedSize, false);
            stream.writeLine(formatRecord(record, m_extendedIdentifiers), true);
        }
    }
    const std::int32_t slots = static_cast<std::int32_t>(m_ring.size());
    for (std::int32_t i = m_head; i != m_tail; i = (i + 1) % slots) {
        stream.writeLine(formatRecord(m_ring[static_cast<std::size_t>(i)], m_extendedIdentifiers), true);
    }
    ZelString last("Last logging time: ");
    if (ringCount() > 0) {
        last += m_lastDate;
        last += " ";
        last += m_lastTime;
    } else if (!queue.isEmpty()) {
        ZelString queued;
        last += queue.getLastLoggingTime(queued);
    }
    stream.writeLine(last, true);
    stream.close();
    return true;
}

ZelFileInfo CanLogger::inDirectory(const ZelString& name) const
{
    ZelFileInfo info(m_directory);
    ZelString path(m_directory.getName());
    path += "\\";
    path += name;
    info.setName(path, false);
    return info;
}

void CanLogger::dump()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (ringCount() == 0 && m_ramQueue.isEmpty()) {
        return;
    }
    // A log directory on the application disk is written with the disk's
    // write protection lifted, which is set again after the dump.
    struct ProtectionLifted {
        IDiskHandler& disk;
        const bool lifted;
        ~ProtectionLifted()
        {
            if (lifted) {
                disk.setApplicationDiskWriteProtected(true);
            }
        }
    } protection{m_disk, m_directory.getFileType() == FILE_TYPE_DISK &&
                             m_directory.getDisk() == DISK_APPLICATION && m_disk.isApplicationDiskWriteProtected()};
    if (protection.lifted) {
        m_disk.setApplicationDiskWriteProtected(false);
    }
    ZelList<ZelString> names;
    if (m_disk.listFileNames(inDirectory("*.*"), names, false, false, true)) {
        while (names.count() > kCanLoggerKeptFiles) {
            m_disk.remove(inDirectory(names.getHead()->value));
            names.removeHead();
        }
    }
    ZelString stamp;
    ZelDateTimeProvider(m_clock).getFileDateTimeString(stamp);
    ZelString name;
    name.format("%s_%d.CAN", stamp.c_str(), static_cast<int>(m_netNumber));
    const ZelFileInfo target = inDirectory(name);
    std::shared_ptr<ZelFile> file;
    if (target.getFileType() == FILE_TYPE_DISK) {
        file = std::make_shared<ZelDiskFile>(target, std::make_shared<IDisk>(nullptr, target.getOsShell()));
    } else {
        file = ZelFileFactory().create(target);
    }
    if (writeLocked(*file, m_ramQueue)) {
        m_ramQueue.clear();
    }
}

} // namespace zel::can
