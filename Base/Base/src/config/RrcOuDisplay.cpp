#include "Base/config/RrcOuDisplay.h"

#include "Base/module/CurrentModule.h"
#include "ZelBasic/ModuleNumbers.h"

namespace {

constexpr std::int32_t kDisplayProcess = -113;

} // namespace

bool isRrcOuDisplayUsed()
{
    return false;
}

ProcessIdent& getRrcOuDisplayAddress(ProcessIdent& address)
{
    // Display 1. (CAN node 10 of the main net is a resolver, which runs no
    // display process.)
    address = ProcessIdent(kDisplayProcess, 0, getModuleIndex(controlunit::kFirstDisplayModule));
    return address;
}
