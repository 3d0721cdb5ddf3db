// Current module queries: on which module (control unit) the code runs and
// how modules are named and numbered. Each function asks the module
// information installed in ModuleInfoProvider (or the default one, which
// answers type 0, numbers -1 and "UNKN"/"UNKNOWN" texts) and holds no state.
// The own module number and index come from currentModuleNumber and
// currentModuleIndex (ZelBasic/ModuleInfoProvider.h).
#ifndef BASE_MODULE_CURRENTMODULE_H
#define BASE_MODULE_CURRENTMODULE_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

// The own module type: 0 application unit on a boom, 1 display, 6 CCI,
// 7 the simulator units.
std::int32_t currentModuleType();
// The values of a process or an event that differ by the type of the module
// it runs on: the boom unit's (type 0), the display's (1) and the CCI's (6).
struct ModuleTypeValues {
    std::int32_t boom;
    std::int32_t display;
    std::int32_t cci;
};
// The value of the module type; other for any other type.
std::int32_t valueForModuleType(std::int32_t moduleType, const ModuleTypeValues& values, std::int32_t other);
// The module number of (type, index), -1 when the pair is unknown.
std::int32_t getModuleNumber(std::int32_t moduleType, std::int32_t index);
// Type and index within the type of a module number, -1 when unknown.
std::int32_t getModuleType(std::int32_t moduleNumber);
std::int32_t getModuleIndex(std::int32_t moduleNumber);
ZelString getMainNetName();
ZelString getCurrentNetName();
// "UNKNOWN" when the own module has none.
ZelString getCurrentModuleDescription();
// "UNKN" when the module has none.
ZelString getModuleCode(std::int32_t moduleNumber);
ZelString getCurrentModuleCode();
// The designation of a module at a position ("UNKN" when none).
ZelString getDesignation(std::int32_t moduleNumber, std::int32_t position);
void setDesignation(std::int32_t moduleNumber, std::int32_t position, const ZelString& text);
// Fills the list with the keys whose designation equals the text; true
// when any.
bool findModulesByDesignation(const ZelString& text, ZelList<std::int32_t>& keys);
// The name of a module type ("UNKN" when none).
ZelString getTypeName(std::int32_t moduleType);
void setTypeName(std::int32_t moduleType, const ZelString& text);
// The name of a module type in the logs' headers and file names: "App",
// "Disp" and "Cci" for the types 0, 1 and 6, other for any other.
const char* logModuleTypeName(std::int32_t moduleType, const char* other);
// Always false.
bool alwaysFalse();

#endif
