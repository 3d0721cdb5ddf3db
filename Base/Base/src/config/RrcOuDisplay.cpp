#include "Base/config/RrcOuDisplay.h"

#include "Base/module/CurrentModule.h"

namespace {

constexpr std::int32_t kDisplayProcess = -113;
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
