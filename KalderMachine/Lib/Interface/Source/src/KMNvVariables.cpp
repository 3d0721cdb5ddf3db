/*
 * Appends the generated descriptions to the given list one by one, keeping the order they are
 * generated in.
 */
#include "KMInterface/KMNvVariables.h"

KMNvVariables::KMNvVariables() : KMNvVariables(*NvVarTable::instance()) {}

KMNvVariables::KMNvVariables(NvVarTable& list)
{
    std::size_t count = 0;
    const NvVarTableItem* rows = getKMNvVariables(count);
    for (std::size_t i = 0; i < count; ++i) {
        list.append(rows[i]);
    }
}
