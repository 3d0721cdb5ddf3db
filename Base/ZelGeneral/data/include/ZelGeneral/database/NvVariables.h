// NvVariables: the process-wide registry of the NV variables. On first use it
// allocates, in the NV memory front (NvRamProxy), first a 4-byte signature
// area, then one area per entry of the registration list (NvVarTable.h) in
// list order; afterwards it reads and writes the variables' elements by id.
//
// NV-RAM is addressed by allocation order only, so a variable's place
// depends on everything allocated before the registry (the persistent data)
// and on the entries before it. When the stored signature differs from the
// list's, the layout has moved over old bytes: every variable's area is then
// zeroed before the new signature is stored, and the change is reported once
// (not for a blank memory, signature 0, which held no variables).
//
// NVvar<T> is the usual client: a typed handle bound to one id, the only
// handle of that id for the life of the process.
//
// Failed checks (unregistered ids, another layout, a second bind, ids
// without an area) are reported and answered with false; NV-RAM is not
// touched. The registry takes no lock of its own; the memory serialises its
// operations. Registration belongs to the single-threaded start-up.
#ifndef ZELGENERAL_DATABASE_NVVARIABLES_H
#define ZELGENERAL_DATABASE_NVVARIABLES_H

#include <cstdint>

#include "Hw/IMemory.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/database/NvVarTable.h"

class NvVariables {
public:
    // The program's registry over NvRamProxy::instance() and the program's
    // list, created on first use under the singleton lock; never destroyed.
    static NvVariables* instance();

    // Over the memory (not owned; null: every operation fails) and the list,
    // which it closes. Allocates as described above.
    NvVariables(zel::memory::IMemory* memory, NvVarTable& list);
    NvVariables(const NvVariables&) = delete;
    NvVariables& operator=(const NvVariables&) = delete;

    // The id has an area of exactly this layout.
    bool isRegistered(std::int32_t id, std::int32_t elementSize, std::int32_t elementCount);
    // Marks the id as bound; false for an id bound before. Does not check
    // that the id is registered.
    bool bind(std::int32_t id);
    bool write(std::int32_t id, const void* data, std::int32_t element);
    bool read(std::int32_t id, void* buffer, std::int32_t element);

    // The signature stored when the registry was built (before a change).
    std::uint32_t getStoredSignature() const { return m_storedSignature; }
    // The area index of the id, -1 when it has none.
    std::int32_t getAreaIndex(std::int32_t id) const;

private:
    bool hasArea(std::int32_t id, std::int32_t& area, int line) const;

    ZelMap<long, bool> m_bound;
    zel::memory::IMemory* m_memory;
    ZelMap<long, long> m_areas;
    std::uint32_t m_storedSignature;
};

// A typed handle on one NV variable of count elements of T.
template <class T>
class NVvar {
public:
    explicit NVvar(std::int32_t id, std::int32_t count = 1) : NVvar(*NvVariables::instance(), id, count) {}
    NVvar(NvVariables& registry, std::int32_t id, std::int32_t count = 1)
        : m_registry(registry), m_id(id), m_count(count), m_bound(false)
    {
        if (m_registry.isRegistered(id, static_cast<std::int32_t>(sizeof(T)), count)) {
            m_bound = m_registry.bind(id);
        } else {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, id);
        }
    }

    bool read(T& value, std::int32_t element = 0) const
    {
        return usable(element, __LINE__) && m_registry.read(m_id, &value, element);
    }
    bool write(const T& value, std::int32_t element = 0)
    {
        return usable(element, __LINE__) && m_registry.write(m_id, &value, element);
    }
    bool isBound() const { return m_bound; }

private:
    bool usable(std::int32_t element, int line) const
    {
        if (!m_bound || element < 0 || element >= m_count) {
            DebugInfo::reportAssertValue("NvVariables", line, element);
            return false;
        }
        return true;
    }

    NvVariables& m_registry;
    std::int32_t m_id;
    std::int32_t m_count;
    bool m_bound;
};

#endif
