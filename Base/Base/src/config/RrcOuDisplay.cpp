#include "Base/config/RrcOuDisplay.h"

#include "Base/module/CurrentModule.h"

namespace {

constexpr std::int32_t kDisplayProcess = -113;
// Display 1, module 10. (CAN node 10 of the main net is a resolver, which
// runs no display process.)
constexpr std::int32_t kRrcOuFirstDisplay = 10;

} // namespace

bool isRrcOuDisplayUsed()
{
    return false;
}

ProcessIdent& getRrcOuDisplayAddress(ProcessIdent& address)
{
    address = ProcessIdent(kDisplayProcess, 0, getModuleIndex(kRrcOuFirstDisplay));
    return address;
}
