/*
 * Keeps variables in NV memory under numeric ids. Items are collected in NvVarTable, until the
 * NvVariables constructor closes the table and allocates one memory area per item. A signature
 * over the table, stored in front of the variables, tells whether the memory still belongs to the
 * same set; if not, the variables start from zero. After that, read and write turn an id into its
 * area and pass the access on to the memory.
 */
#include "ZelGeneral/database/NvVariables.h"

#include <vector>

#include "Hw/NvRamProxy.h"
#include "ZelBasic/Singleton.h"

namespace {

constexpr const char* kNvVariablesSource = "NvVariables";

// Gives the singleton a type it can build without arguments. The table must be filled before the
// first NvVariables::instance(), which closes it.
struct DefaultRegistry {
    DefaultRegistry() : registry(zel::memory::NvRamProxy::instance(), *NvVarTable::instance()) {}
    NvVariables registry;
};

} // namespace

NvVarTable* NvVarTable::instance()
{
    static NvVarTable* list = new NvVarTable();
    return list;
}

bool NvVarTable::append(const NvVarTableItem& item)
{
    // Signature and areas are already derived from the closed table, so a late item would have no
    // area.
    if (m_closed) {
        DebugInfo::reportAssertValue(kNvVariablesSource, __LINE__, item.id);
        return false;
    }
    m_items.addTail(item);
    return true;
}

std::int32_t NvVarTable::count() const
{
    std::int32_t n = 0;
    for (const NvVarTableItem& item : m_items) {
        (void)item;
        ++n;
    }
    return n;
}

std::uint32_t NvVarTable::signature() const
{
    std::uint32_t sum = 0;
    for (const NvVarTableItem& item : m_items) {
        // Items with id 3, size 4 and id 7, size 2 give 24 + 26 = 50. The sum is unsigned and may
        // wrap.
        sum += static_cast<std::uint32_t>(item.id) + static_cast<std::uint32_t>(item.size) + 17u;
    }
    return sum;
}

NvVariables* NvVariables::instance()
{
    return &Singleton<DefaultRegistry>::getInstance()->registry;
}

NvVariables::NvVariables(zel::memory::IMemory* memory, NvVarTable& list)
    : m_bound(), m_memory(memory), m_areas(), m_storedSignature(0)
{
    list.close();
    // Without a memory the object still exists, but hasArea then refuses every id.
    if (m_memory == nullptr) {
        DebugInfo::reportAssert(kNvVariablesSource, __LINE__);
        return;
    }
    // Allocated before the variables, so its index does not depend on how many there are.
    const std::int32_t signatureArea = m_memory->allocate(4, 1, nullptr);
    m_memory->readElement(signatureArea, &m_storedSignature, 0);
    const std::uint32_t signature = list.signature();
    m_bound.reserve(list.count());
    m_areas.reserve(list.count());
    for (const NvVarTableItem& item : list.items()) {
        m_areas.insert(item.id, m_memory->allocate(item.size, item.count, nullptr));
    }
    if (signature == m_storedSignature) {
        return;
    }
    // The variables now lie over what other variables (or nothing) left
    // there: start them from zero.
    for (long i = 0; i < m_areas.getCount(); ++i) {
        const std::int32_t area = static_cast<std::int32_t>(m_areas.getValueAt(i));
        // A failed allocation is kept as a negative area and has nothing to clear.
        if (area >= 0) {
            std::vector<unsigned char> zeros(static_cast<std::size_t>(m_memory->getSize(area)), 0);
            m_memory->write(area, zeros.data());
        }
    }
    // Written after the zeros: a start broken off in between finds the old signature again and
    // repeats the clearing.
    m_memory->writeElement(signatureArea, &signature, 0);
    // A blank memory (a first start, or one cleared for a new software
    // version) held no variables to lose.
    if (m_storedSignature == 0) {
        return;
    }
    DebugInfo::reportAssertFormatted(kNvVariablesSource, __LINE__, "NV variables signature %lu != %lu, variables cleared",
                                     static_cast<unsigned long>(m_storedSignature),
                                     static_cast<unsigned long>(signature));
}

// The caller passes its own line, so the report points at the access that failed.
bool NvVariables::hasArea(std::int32_t id, std::int32_t& area, int line) const
{
    long found = -1;
    if (m_memory == nullptr || !m_areas.find(id, found)) {
        DebugInfo::reportAssertValue(kNvVariablesSource, line, id);
        return false;
    }
    area = static_cast<std::int32_t>(found);
    return true;
}

std::int32_t NvVariables::getAreaIndex(std::int32_t id) const
{
    // Unlike hasArea, an unknown id is answered with -1 and no report.
    long found = -1;
    return m_areas.find(id, found) ? static_cast<std::int32_t>(found) : -1;
}

bool NvVariables::isRegistered(std::int32_t id, std::int32_t elementSize, std::int32_t elementCount)
{
    std::int32_t area = -1;
    if (!hasArea(id, area, __LINE__)) {
        return false;
    }
    if (!m_memory->matches(area, elementSize, elementCount)) {
        DebugInfo::reportAssertValue(kNvVariablesSource, __LINE__, id);
        return false;
    }
    return true;
}

bool NvVariables::bind(std::int32_t id)
{
    // An id can be bound once; a second attempt is reported and refused.
    if (m_bound.contains(id)) {
        DebugInfo::reportAssertValue(kNvVariablesSource, __LINE__, id);
        return false;
    }
    m_bound.insert(id, true);
    return true;
}

bool NvVariables::write(std::int32_t id, const void* data, std::int32_t element)
{
    std::int32_t area = -1;
    return hasArea(id, area, __LINE__) && m_memory->writeElement(area, data, element);
}

bool NvVariables::read(std::int32_t id, void* buffer, std::int32_t element)
{
    std::int32_t area = -1;
    return hasArea(id, area, __LINE__) && m_memory->readElement(area, buffer, element);
}
