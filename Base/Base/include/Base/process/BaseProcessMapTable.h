// The table of the base process map (data/BaseProcessMap.csv, generated into
// C++ at build time): one family a row, the variants of one service on the
// module types 0 (boom, "_A"), 1 (display, "_D"), 6 (CCI, "_C") and 7
// (simulator, "_S"), sharing one logical number.
#ifndef BASE_PROCESS_BASEPROCESSMAPTABLE_H
#define BASE_PROCESS_BASEPROCESSMAPTABLE_H

#include <cstddef>
#include <cstdint>

#include "ZelBasic/ModuleNumbers.h"

struct BaseProcessFamily {
    static constexpr int kVariants = 4;

    const char* stem;
    // Per variant; 0 when the family has none on that module type.
    std::int32_t processIds[kVariants];
    // -1 when the processes are not addressed by a logical number.
    std::int32_t logicalNumber;
    // The name suffix of each variant (empty for none).
    const char* suffixes[kVariants];
};

// The module type of each variant.
constexpr std::int32_t kBaseProcessModuleTypes[BaseProcessFamily::kVariants] = {
    controlunit::kBoomType, controlunit::kDisplayType, controlunit::kCciType, controlunit::kSimulatorType};

const BaseProcessFamily* getBaseProcessFamilies(std::size_t& count);

#endif
