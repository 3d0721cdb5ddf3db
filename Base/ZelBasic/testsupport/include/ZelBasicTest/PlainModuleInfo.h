// A module information for tests: ModuleInfo with the operations it leaves
// to a program answered plainly (empty texts, -1 for every number looked up,
// no module of type 1 or 6, no map keys, text maps not written), so that a
// test overrides only what it looks at.
#ifndef ZELBASICTEST_PLAINMODULEINFO_H
#define ZELBASICTEST_PLAINMODULEINFO_H

#include <cstdint>

#include "ZelBasic/ModuleInfo.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

class PlainModuleInfo : public ModuleInfo {
public:
    ZelString getModuleName(std::int32_t) const override { return ZelString(); }
    std::int32_t getModuleIndexOf(std::int32_t) const override { return -1; }
    ZelString getFirstMapText(std::int32_t, std::int32_t) const override { return ZelString(); }
    std::int32_t getModuleIndexOrZero() const override { return -1; }
    bool isModuleType1Or6() const override { return false; }
    std::int32_t getModuleNumberOf(std::int32_t, std::int32_t) const override { return -1; }
    std::int32_t getModuleTypeOf(std::int32_t) const override { return -1; }
    ZelString getOwnText() const override { return ZelString(); }
    ZelString getSecondText(std::int32_t) const override { return ZelString(); }
    ZelString getMainNetName() const override { return ZelString(); }
    ZelString getNetName(std::int32_t) const override { return ZelString(); }
    ZelString getCurrentNetName() const override { return ZelString(); }
    std::int32_t getModuleNumberByName(const ZelString&) const override { return -1; }
    ZelString getSecondMapText(std::int32_t) const override { return ZelString(); }
    void setSecondMapText(std::int32_t, const ZelString&) override {}
    void setFirstMapText(std::int32_t, std::int32_t, const ZelString&) override {}
    bool findFirstMapKeys(const ZelString&, ZelList<std::int32_t>&) const override { return false; }
    std::int32_t getModuleNumberBySecondName(const ZelString&) const override { return -1; }
};

#endif
