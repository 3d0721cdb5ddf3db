/*
 * Turns command bytes into changes to a loaded program and two flags, and runs that program one
 * step at a time. The first byte picks the action, and the same reader then hands the rest to a
 * load or a parameter change. While uploads are enabled, each step adds a timing sample, and
 * enabling, a successful load or a successful parameter change reports the memory in use.
 */
#include "HelvikFbd/FbdRuntime.h"

#include "HelvikFbd/FbdByteReader.h"
#include "HelvikFbd/FbdRecords.h"

namespace helvikfbd {

FbdRuntime::FbdRuntime(FbdUploadSubject& upload, const FbdBlockFactory& factory, FbdExecutionTimer& timer)
    : m_upload(upload), m_factory(factory), m_timer(timer), m_time{}, m_memory{}, m_running(false),
      m_uploadEnabled(false)
{
    resetTimeRecord();
}

FbdResult FbdRuntime::command(const std::uint8_t* bytes, std::uint16_t length)
{
    FbdByteReader reader(bytes, length);
    std::uint8_t type = 0;
    if (!reader.readU8(type)) {
        return kFbdUnknownCommand;
    }
    switch (type) {
    case kFbdStart:
        m_running = true;
        return kFbdDone;
    case kFbdStop:
        m_running = false;
        return kFbdDone;
    case kFbdLoadProgram:
        return loadProgram(reader);
    case kFbdSetParameters:
        return setParameters(reader);
    case kFbdEnableUpload:
        m_uploadEnabled = true;
        sendMemoryMessage();
        return kFbdDone;
    case kFbdDisableUpload:
        m_uploadEnabled = false;
        return kFbdDone;
    default:
        return kFbdUnknownCommand;
    }
}

FbdResult FbdRuntime::loadProgram(FbdByteReader& reader)
{
    // The old program goes before the new one is read, so the two are not held together. A failed
    // load therefore leaves no program, while the running flag keeps its value.
    m_program.reset();
    m_program = readFbdProgram(reader, m_factory);
    if (!m_program) {
        return kFbdFailed;
    }
    resetTimeRecord();
    if (m_uploadEnabled) {
        sendMemoryMessage();
    }
    return kFbdDone;
}

FbdResult FbdRuntime::setParameters(FbdByteReader& reader)
{
    if (!m_program) {
        return kFbdNoProgram;
    }
    const FbdResult result = applyFbdParameters(reader, *m_program);
    if (result == kFbdDone && m_uploadEnabled) {
        sendMemoryMessage();
    }
    return result;
}

void FbdRuntime::step()
{
    if (m_uploadEnabled) {
        m_timer.start();
    }
    if (m_program && m_running) {
        m_program->execute();
    }
    if (m_uploadEnabled) {
        addTimeSample(m_timer.read());
    }
}

void FbdRuntime::resetTimeRecord()
{
    m_time.count = 0;
    m_time.buffer.fill(0);
    m_time.buffer[0] = kFbdTimeMessage;
    m_time.position = 1;
}

void FbdRuntime::addTimeSample(std::uint16_t sample)
{
    // A full record was already sent with its last sample, so it is cleared only when the next
    // sample arrives.
    if (m_time.count >= kFbdTimeSamples) {
        resetTimeRecord();
    }
    m_time.buffer[m_time.position] = static_cast<std::uint8_t>(sample & 0xFF);
    m_time.buffer[m_time.position + 1] = static_cast<std::uint8_t>(sample >> 8);
    m_time.position += 2;
    ++m_time.count;
    if (m_time.count == kFbdTimeSamples) {
        m_upload.notify(m_time.buffer);
    }
}

void FbdRuntime::sendMemoryMessage()
{
    m_memory.inUse = fbdMemoryInUse();
    m_memory.buffer.fill(0);
    m_memory.buffer[0] = kFbdMemoryMessage;
    // Lowest byte first: 0x0102 in use gives 2, 1, 0, 0 after the type byte.
    for (std::size_t i = 0; i < 4; ++i) {
        m_memory.buffer[1 + i] = static_cast<std::uint8_t>((m_memory.inUse >> (8 * i)) & 0xFF);
    }
    m_upload.notify(m_memory.buffer);
}

} // namespace helvikfbd
