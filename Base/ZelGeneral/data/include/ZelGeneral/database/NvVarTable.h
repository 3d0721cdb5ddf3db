// NvVarTable: the process-wide registration list of the NV variables, blocks
// of NV-RAM that program parts own directly, outside the database. Each
// entry is one NvVarTableItem (id, element size, element count), appended by
// the start-up code in registration order before the first use of the
// registry (NvVariables.h), which allocates one NV-RAM area per entry in
// that order.
//
// The signature of the list, kept in NV-RAM beside the variables, tells a
// start that the registered set changed: the wrapping 32-bit sum over all
// entries of (id + size + 17). The element count does not enter it.
#ifndef ZELGENERAL_DATABASE_NVVARTABLE_H
#define ZELGENERAL_DATABASE_NVVARTABLE_H

#include <cstdint>

#include "ZelBasic/ZelList.h"

struct NvVarTableItem {
    std::int32_t id = 0;
    // Bytes of one element.
    std::int32_t size = 0;
    std::int32_t count = 0;
};

class NvVarTable {
public:
    // The program's list, created on first use and never destroyed.
    static NvVarTable* instance();

    // Appends a copy. Once the list is closed (the registry exists) the
    // registration is refused with a failed check: it would never be
    // allocated.
    bool append(const NvVarTableItem& item);
    std::int32_t count() const;
    std::uint32_t signature() const;
    const ZelList<NvVarTableItem>& items() const { return m_items; }
    // Called by the registry when it allocates the list.
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }

private:
    ZelList<NvVarTableItem> m_items;
    bool m_closed = false;
};

#endif
