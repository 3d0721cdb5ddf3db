#include "ZelGeneral/can/CanNetLog.h"

#include <atomic>
#include <string>

#include "Hw/os_shell_time.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/DDCanMailWithTime.h"
#include "ZelGeneral/can/ICanLogger.h"
#include "ZelGeneral/file/ZelRamFile.h"

namespace zel::can {

namespace {

std::atomic<bool> s_canNetLogFileSwitch{false};

constexpr std::uint32_t kCanNetLogUnitsPerSecond = 1000;

} // namespace

ZelString CanNetLog::makeFilePrefix(const char* moduleText, std::uint16_t netNumber, const char* netName)
{
    ZelString name(netName);
    std::string cleaned(name.c_str());
    for (char& c : cleaned) {
        if (c == '/' || c == ';') {
            c = '_';
        }
    }
    ZelString prefix;
    prefix.format("%s_%1d_%s", moduleText, static_cast<int>(netNumber), cleaned.c_str());
    return prefix;
}

void CanNetLog::setFileSwitch(bool on)
{
    s_canNetLogFileSwitch.store(on);
}

bool CanNetLog::isFileSwitchOn()
{
    return s_canNetLogFileSwitch.load();
}

CanNetLog::CanNetLog(bool extendedIdentifiers, const ZelString& filePrefix, ZelStopWatch::TickSource ticks)
    : m_extendedIdentifiers(extendedIdentifiers), m_filePrefix(filePrefix),
      m_time(ticks != nullptr ? ticks : &OSH_getTickCount), m_on(false), m_logAll(true),
      m_logger(nullptr)
{
}

CanNetLog::~CanNetLog()
{
    if (m_file != nullptr) {
        m_file->close();
    }
}

void CanNetLog::start()
{
    if (m_on) {
        return;
    }
    m_time.start(true);
    if (isFileSwitchOn()) {
        ZelString name(m_filePrefix);
        name += ".BIN";
        m_file = std::make_unique<ZelRamFile>(name);
        if (m_file->open(ZelText::BinaryWrite)) {
            unsigned char head[5];
            zel::bytes::store32(head, kCanNetLogUnitsPerSecond);
            head[4] = m_extendedIdentifiers ? 1 : 0;
            m_file->write(head, 1, sizeof head);
        } else {
            m_file.reset();
        }
    }
    m_on = true;
    printHook("Start  CAN Log\n");
}

void CanNetLog::stop()
{
    if (!m_on) {
        return;
    }
    if (m_file != nullptr) {
        m_file->close();
        m_file.reset();
    }
    m_time.stop();
    m_on = false;
    printHook("Stop  CAN Log\n");
}

void CanNetLog::addIdentifier(std::uint32_t identifier)
{
    m_identifiers.insert(identifier);
    m_logAll = false;
}

void CanNetLog::log(const DDCanFrame& frame, std::int32_t status)
{
    if (!m_on || (!m_logAll && m_identifiers.count(frame.id) == 0)) {
        return;
    }
    DDCanMailWithTime record(frame, m_time.getTime(), status);
    if (isFileSwitchOn()) {
        if (m_file != nullptr) {
            unsigned char bytes[DDCanMailWithTime::kSerializedSize];
            record.serialize(bytes, sizeof bytes, true);
            m_file->write(bytes, 1, sizeof bytes);
        }
    } else if (m_logger != nullptr) {
        m_logger->logFrame(record);
    }
}

} // namespace zel::can
