#include "Base/module/CurrentModule.h"

#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"

namespace {

zel::IModuleInfo& info()
{
    return *ModuleInfoProvider::instance()->getModuleInfo();
}

} // namespace

std::int32_t currentModuleType()
{
    return info().getModuleType();
}

std::int32_t valueForModuleType(std::int32_t moduleType, const ModuleTypeValues& values, std::int32_t other)
{
    switch (moduleType) {
    case controlunit::kBoomType:
        return values.boom;
    case controlunit::kDisplayType:
        return values.display;
    case controlunit::kCciType:
        return values.cci;
    default:
        return other;
    }
}

std::int32_t getModuleNumber(std::int32_t moduleType, std::int32_t index)
{
    return info().getModuleNumberOf(moduleType, index);
}

std::int32_t getModuleType(std::int32_t moduleNumber)
{
    return info().getModuleTypeOf(moduleNumber);
}

std::int32_t getModuleIndex(std::int32_t moduleNumber)
{
    return info().getModuleIndexOf(moduleNumber);
}

ZelString getMainNetName()
{
    return info().getMainNetName();
}

ZelString getCurrentNetName()
{
    return info().getCurrentNetName();
}

ZelString getCurrentModuleDescription()
{
    return info().getOwnText();
}

ZelString getModuleCode(std::int32_t moduleNumber)
{
    return info().getSecondText(moduleNumber);
}

ZelString getCurrentModuleCode()
{
    zel::IModuleInfo& current = info();
    return current.getSecondText(current.getModuleNumber());
}

ZelString getDesignation(std::int32_t moduleNumber, std::int32_t position)
{
    return info().getFirstMapText(moduleNumber, position);
}

void setDesignation(std::int32_t moduleNumber, std::int32_t position, const ZelString& text)
{
    info().setFirstMapText(moduleNumber, position, text);
}

bool findModulesByDesignation(const ZelString& text, ZelList<std::int32_t>& keys)
{
    return info().findFirstMapKeys(text, keys);
}

ZelString getTypeName(std::int32_t moduleType)
{
    return info().getSecondMapText(moduleType);
}

void setTypeName(std::int32_t moduleType, const ZelString& text)
{
    info().setSecondMapText(moduleType, text);
}

const char* logModuleTypeName(std::int32_t moduleType, const char* other)
{
    switch (moduleType) {
    case controlunit::kBoomType:
        return "App";
    case controlunit::kDisplayType:
        return "Disp";
    case controlunit::kCciType:
        return "Cci";
    default:
        return other;
    }
}

bool alwaysFalse()
{
    return false;
}
