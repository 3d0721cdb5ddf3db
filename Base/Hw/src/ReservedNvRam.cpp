#include "Hw/ReservedNvRam.h"

#include <atomic>

#include "Hw/DDNVRam.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace zel::memory {

namespace {

const char kReservedNvRamSource[] = "ReservedNvRam";

std::atomic<ReservedNvRamImple*> s_imple{nullptr};

} // namespace

ReservedNvRamImple::ReservedNvRamImple(FlushingMemoryDevice* device, std::unique_ptr<ZelMutexBase> mutex)
    : m_device(device), m_mutex(std::move(mutex)), m_areaCount(0), m_bytesUsed(0), m_areas()
{
    if (m_device == nullptr) {
        DebugInfo::reportAssertFormatted(kReservedNvRamSource, __LINE__, "Reserved NVRAM not supported");
    }
}

ReservedNvRamImple* ReservedNvRamImple::instance()
{
    return createOnce(s_imple, [] {
        return new ReservedNvRamImple(DDNVRam::instance()->getDevice(1),
                                      std::make_unique<ZelMutex>("ReservedNvRamImple"));
    });
}

std::int32_t ReservedNvRamImple::allocate(std::int32_t elementSize, std::int32_t elementCount,
                                          const void* initialData)
{
    MutexLock lock(m_mutex.get());
    if (m_device == nullptr) {
        DebugInfo::reportAssert(kReservedNvRamSource, __LINE__);
        return -1;
    }
    if (m_areaCount >= MAX_AREAS) {
        DebugInfo::reportAssertValue(kReservedNvRamSource, __LINE__, m_areaCount);
        return -1;
    }
    const std::int64_t bytes = static_cast<std::int64_t>(elementSize) * elementCount;
    if (elementSize <= 0 || elementCount <= 0 || bytes > m_device->getSize() - m_bytesUsed) {
        DebugInfo::reportAssertValue(kReservedNvRamSource, __LINE__, static_cast<std::int32_t>(bytes > 0x7FFFFFFF ? -1 : bytes));
        return -1;
    }
    const std::int32_t area = m_areaCount;
    m_areas[area] = NvArea{elementCount, m_bytesUsed, elementSize};
    m_bytesUsed += static_cast<std::int32_t>(bytes);
    ++m_areaCount;
    if (initialData != nullptr) {
        m_device->write(0, m_areas[area].offset, initialData, static_cast<std::int32_t>(bytes));
    }
    return area;
}

bool ReservedNvRamImple::validArea(std::int32_t area) const
{
    return area >= 0 && area < m_areaCount;
}

void ReservedNvRamImple::throwUnlessArea(std::int32_t area, std::int32_t line) const
{
    if (!validArea(area)) {
        throw zel::assert::AssertLessFailure<long>(kReservedNvRamSource, line, "area", area, m_areaCount);
    }
}

bool ReservedNvRamImple::transfer(std::int32_t area, std::int32_t element, bool whole, void* destination,
                                  const void* source)
{
    MutexLock lock(m_mutex.get());
    if (!validArea(area)) {
        DebugInfo::reportAssertValue(kReservedNvRamSource, __LINE__, area);
        return false;
    }
    std::int32_t offset = 0;
    std::int32_t length = 0;
    if (!m_areas[area].locate(element, whole, kReservedNvRamSource, __LINE__, offset, length)) {
        return false;
    }
    if (destination != nullptr) {
        m_device->read(0, offset, destination, length);
    } else {
        m_device->write(0, offset, source, length);
    }
    return true;
}

bool ReservedNvRamImple::matches(std::int32_t area, std::int32_t elementSize, std::int32_t elementCount)
{
    MutexLock lock(m_mutex.get());
    return validArea(area) && m_areas[area].hasShape(elementSize, elementCount);
}

std::int32_t ReservedNvRamImple::getSize(std::int32_t area)
{
    MutexLock lock(m_mutex.get());
    throwUnlessArea(area, __LINE__);
    return m_areas[area].size();
}

std::int32_t ReservedNvRamImple::getElementSize(std::int32_t area)
{
    MutexLock lock(m_mutex.get());
    throwUnlessArea(area, __LINE__);
    return m_areas[area].elementSize;
}

void ReservedNvRamImple::flush()
{
    MutexLock lock(m_mutex.get());
    if (m_device != nullptr) {
        m_device->flush();
    }
}

void ReservedNvRamImple::clear()
{
    MutexLock lock(m_mutex.get());
    if (m_device != nullptr) {
        m_device->clear(0, 0, m_device->getSize());
    }
}

ReservedNvRam::ReservedNvRam(ReservedNvRamImple* imple)
    : m_imple(imple != nullptr ? imple : ReservedNvRamImple::instance())
{
}

bool ReservedNvRam::read(std::int32_t area, void* destination)
{
    return m_imple->transfer(area, 0, true, destination, nullptr);
}

bool ReservedNvRam::write(std::int32_t area, const void* source)
{
    return m_imple->transfer(area, 0, true, nullptr, source);
}

std::int32_t ReservedNvRam::allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData)
{
    return m_imple->allocate(elementSize, elementCount, initialData);
}

bool ReservedNvRam::matches(std::int32_t area, std::int32_t elementSize, std::int32_t elementCount)
{
    return m_imple->matches(area, elementSize, elementCount);
}

std::int32_t ReservedNvRam::getSize(std::int32_t area)
{
    return m_imple->getSize(area);
}

std::int32_t ReservedNvRam::getElementSize(std::int32_t area)
{
    return m_imple->getElementSize(area);
}

bool ReservedNvRam::readElement(std::int32_t area, void* destination, std::int32_t element)
{
    return m_imple->transfer(area, element, false, destination, nullptr);
}

bool ReservedNvRam::writeElement(std::int32_t area, const void* source, std::int32_t element)
{
    return m_imple->transfer(area, element, false, nullptr, source);
}

void ReservedNvRam::flush()
{
    m_imple->flush();
}

void ReservedNvRam::clear()
{
    m_imple->clear();
}

} // namespace zel::memory
