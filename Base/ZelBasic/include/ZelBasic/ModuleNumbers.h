// The module types and module numbers of the control units, as the whole
// system numbers them (the module information answers them, the hardware
// module table of the base lists every module):
//
//     type  control unit                module numbers
//     0     application unit of a boom  0 to 6 and 8 (booms 1 to 8)
//     1     display                     10 to 13 (displays 1 to 4)
//     6     CCI                         7
//     7     simulator                   120 (I/O), 121 (operator panel)
#ifndef ZELBASIC_MODULENUMBERS_H
#define ZELBASIC_MODULENUMBERS_H

#include <cstdint>

namespace controlunit {

constexpr std::int32_t kBoomType = 0;
constexpr std::int32_t kDisplayType = 1;
constexpr std::int32_t kCciType = 6;
constexpr std::int32_t kSimulatorType = 7;

// Whether the type is the display's or the CCI's (what a module
// information's isModuleType1Or6 answers for its own type).
constexpr bool isDisplayOrCciType(std::int32_t type) { return type == kDisplayType || type == kCciType; }

constexpr std::int32_t kCciModule = 7;
// Display d (0-based) is module kFirstDisplayModule + d.
constexpr std::int32_t kFirstDisplayModule = 10;
constexpr std::int32_t kIoSimulatorModule = 120;
constexpr std::int32_t kPanelSimulatorModule = 121;

} // namespace controlunit

#endif
