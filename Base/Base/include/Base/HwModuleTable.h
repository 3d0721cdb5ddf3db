// The hardware module table: the built-in catalogue of every module the
// system can meet (the control units the programs run as, the two
// simulators and the I/O modules on the CAN nets), with the module number by
// which the whole system names it, its names and code, its hardware key
// (module type, index within the type), its CAN node number, its electrical
// designation as seen from each control unit and a description.
//
// Constant data, generated at build time from data/HwModuleTable.csv. The
// records come in a fixed order, which matters: lookups by name, code and
// node number take the first match. Walk it from the first record to the
// terminator (module number -1):
//
//     for (const HwModuleRecord* r = getHwModuleTable(); r->moduleNumber != -1; ++r) { ... }
#ifndef BASE_HWMODULETABLE_H
#define BASE_HWMODULETABLE_H

#include <cstdint>

// The placeholder of an unknown code, alias, designation or type name; the
// table holds it in every empty code and designation field.
inline constexpr const char HW_MODULE_UNKNOWN_CODE[] = "UNKN";
// The placeholder of an unknown description or net name; the table holds it
// as the description of every I/O module.
inline constexpr const char HW_MODULE_UNKNOWN_TEXT[] = "UNKNOWN";

// Number of designations of a record, and the control-unit position each one
// is seen from: -1 the machine's main unit, 0 to 3 booms 1 to 4, 7 the CCI.
inline constexpr int HW_MODULE_DESIGNATIONS = 6;
inline constexpr std::int32_t HW_MODULE_DESIGNATION_POSITIONS[HW_MODULE_DESIGNATIONS] = {-1, 0, 1, 2, 3, 7};

// One record. The terminator has module number -1, empty texts, module type
// and index -1 and node number 0.
struct HwModuleRecord {
    std::int32_t moduleNumber;
    const char* name;       // unique; the key of lookups by name
    const char* alias;      // the second name
    const char* code;       // of a control unit or simulator ("BO_1"), else "UNKN"
    const char* className;  // name of the module type, at most 7 characters used
    std::int32_t moduleType;
    std::int32_t index;     // within the module type, 0-based
    std::int32_t nodeNumber;  // CAN node id, 1 to 127
    const char* designations[HW_MODULE_DESIGNATIONS];  // in the order of the positions above
    const char* description;  // "BOOM 1", "Io simulator"; "UNKNOWN" for I/O modules
};

// The first record of the table.
const HwModuleRecord* getHwModuleTable();

#endif
