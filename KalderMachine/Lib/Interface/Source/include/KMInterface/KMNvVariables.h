// KMNvVariables: the machine's eleven NV variables (ids 28 to 38, 658
// bytes together), appended to the program's NV variable list in
// registration order. The rows are data (data/KMNvVariables.csv, generated
// into C++ at build time). Nothing in the program reads them by id; the
// registry still reserves their space, so they take part in the layout of
// the NV memory and in its layout signature.
#ifndef KMINTERFACE_KMNVVARIABLES_H
#define KMINTERFACE_KMNVVARIABLES_H

#include <cstddef>

#include "ZelGeneral/database/NvVarTable.h"

class KMNvVariables {
public:
    static constexpr std::size_t kCount = 11;

    // Into the program's list (created on first use).
    KMNvVariables();
    explicit KMNvVariables(NvVarTable& list);
};

// The generated descriptions in registration order.
const NvVarTableItem* getKMNvVariables(std::size_t& count);

#endif
