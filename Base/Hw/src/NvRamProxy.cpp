#include "Hw/NvRamProxy.h"

#include <algorithm>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::memory {

namespace {
const char kNvRamProxySource[] = "NvRamProxy";
} // namespace

NvRamProxy::NvRamProxy(IMemory& nvRam, IMemory& ram, INvRamUpdater& updater, std::unique_ptr<ZelMutexBase> mutex,
                       long areaCapacity)
    : m_nvRam(nvRam), m_ram(ram), m_updater(updater), m_mutex(std::move(mutex)), m_areas(areaCapacity)
{
}

std::int32_t NvRamProxy::nvRamAreaOf(std::int32_t area, std::int32_t line) const
{
    std::int32_t nvRamArea = -1;
    if (!m_areas.find(area, nvRamArea)) {
        throw zel::assert::AssertTrueFailure(kNvRamProxySource, line, "item does not exist");
    }
    return nvRamArea;
}

std::int32_t NvRamProxy::allocate(std::int32_t elementSize, std::int32_t elementCount, const void* initialData)
{
    std::int32_t ramArea = -1;
    std::int32_t nvRamArea = -1;
    {
        MutexLock lock(m_mutex.get());
        if (m_areas.getCount() >= m_areas.getCapacity()) {
            DebugInfo::reportAssertValue(kNvRamProxySource, __LINE__, static_cast<std::int32_t>(m_areas.getCapacity()));
            return -1;
        }
        ramArea = m_ram.allocate(elementSize, elementCount, initialData);
        nvRamArea = m_nvRam.allocate(elementSize, elementCount, initialData);
        if (ramArea < 0 || nvRamArea < 0) {
            return -1;
        }
        m_areas.insert(ramArea, nvRamArea);
    }
    if (initialData == nullptr) {
        const std::int64_t size = static_cast<std::int64_t>(elementSize) * elementCount;
        IMemoryPool& pool = m_updater.getBufferPool();
        void* buffer = pool.allocate(static_cast<std::size_t>(size));
        if (buffer == nullptr) {
            DebugInfo::reportAssert(kNvRamProxySource, __LINE__);
            return ramArea;
        }
        if (m_nvRam.read(nvRamArea, buffer)) {
            m_ram.write(ramArea, buffer);
        }
        pool.free(buffer);
    }
    return ramArea;
}

bool NvRamProxy::write(std::int32_t area, const void* source)
{
    MutexLock lock(m_mutex.get());
    const std::int32_t nvRamArea = nvRamAreaOf(area, __LINE__);
    if (m_ram.equals(area, source)) {
        return true;
    }
    if (!m_ram.write(area, source)) {
        return false;
    }
    m_updater.queueArea(nvRamArea, area);
    return true;
}

bool NvRamProxy::writeElement(std::int32_t area, const void* source, std::int32_t element)
{
    MutexLock lock(m_mutex.get());
    const std::int32_t nvRamArea = nvRamAreaOf(area, __LINE__);
    if (m_ram.equalsElement(area, source, element)) {
        return true;
    }
    if (!m_ram.writeElement(area, source, element)) {
        return false;
    }
    m_updater.queueElement(nvRamArea, area, element);
    return true;
}

bool NvRamProxy::read(std::int32_t area, void* destination)
{
    MutexLock lock(m_mutex.get());
    return m_ram.read(area, destination);
}

bool NvRamProxy::readElement(std::int32_t area, void* destination, std::int32_t element)
{
    MutexLock lock(m_mutex.get());
    return m_ram.readElement(area, destination, element);
}

bool NvRamProxy::equals(std::int32_t area, const void* data)
{
    MutexLock lock(m_mutex.get());
    return m_ram.equals(area, data);
}

bool NvRamProxy::equalsElement(std::int32_t area, const void* data, std::int32_t element)
{
    MutexLock lock(m_mutex.get());
    return m_ram.equalsElement(area, data, element);
}

bool NvRamProxy::matches(std::int32_t area, std::int32_t elementSize, std::int32_t elementCount)
{
    MutexLock lock(m_mutex.get());
    return m_ram.matches(area, elementSize, elementCount);
}

std::int32_t NvRamProxy::getSize(std::int32_t area)
{
    MutexLock lock(m_mutex.get());
    return m_ram.getSize(area);
}

std::int32_t NvRamProxy::getElementSize(std::int32_t area)
{
    MutexLock lock(m_mutex.get());
    return m_ram.getElementSize(area);
}

bool NvRamProxy::isElementZero(std::int32_t area, std::int32_t element)
{
    MutexLock lock(m_mutex.get());
    return m_ram.isElementZero(area, element);
}

bool NvRamProxy::isZero(std::int32_t area)
{
    MutexLock lock(m_mutex.get());
    return m_ram.isZero(area);
}

void NvRamProxy::flush()
{
    // Not under the mutex: the updater reads the RAM copy under it.
    m_updater.flush();
    MutexLock lock(m_mutex.get());
    m_nvRam.flush();
}

void NvRamProxy::clear()
{
    MutexLock lock(m_mutex.get());
    m_nvRam.clear();
    // The copy follows what the NV-RAM kept (its persistent data) and what
    // it zeroed; a stale copy would pass a later write of the old value for
    // unchanged and leave the NV-RAM at zero.
    std::vector<unsigned char> buffer;
    for (long i = 0; i < m_areas.getCount(); ++i) {
        const std::int32_t ramArea = m_areas.getKeyAt(i);
        buffer.assign(static_cast<std::size_t>(std::max<std::int32_t>(m_ram.getSize(ramArea), 0)), 0);
        if (!buffer.empty() && m_nvRam.read(m_areas.getValueAt(i), buffer.data())) {
            m_ram.write(ramArea, buffer.data());
        }
    }
}

} // namespace zel::memory
