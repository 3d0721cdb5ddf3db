// zel::hw::GlobalHwModuleInfoProvider: the hardware article and serial
// numbers of the control modules, as database text items. Made on first use
// (the start-up makes it right after the database is up); its construction
// publishes the own module's two numbers from the platform into the items
// of the own module, and afterwards it hands out, per control module, the
// proxy that reads that module's items:
//
//     module  0..3 "BOOM 1".."BOOM 4"  items -510..-513 and -521..-524
//     module 10..12 "DISP 1".."DISP 3" items -515..-517 and -526..-528
//     module  7 "CCI"                  items -519 and -530
//
// Any other module number is a failed check (with the number) and answers
// the dummy, whose two texts are empty. The provider owns what it hands
// out; the map does not change after construction.
#ifndef BASE_HW_GLOBALHWMODULEINFOPROVIDER_H
#define BASE_HW_GLOBALHWMODULEINFOPROVIDER_H

#include <cstdint>
#include <map>
#include <memory>

#include "Hw/HwModuleInfo.h"

class DataBaseAccess;

namespace zel::hw {

class HwModuleInfoDummy : public IHwModuleInfo {
public:
    ZelString getPartNo() const override { return ZelString(); }
    ZelString getSerialNo() const override { return ZelString(); }
};

class GlobalHwModuleInfoProvider {
public:
    static GlobalHwModuleInfoProvider* instance();
    // Over the database handle and the platform's information of the own
    // module (null: the program's).
    explicit GlobalHwModuleInfoProvider(const DataBaseAccess& database, const IHwModuleInfo* platform = nullptr);
    virtual ~GlobalHwModuleInfoProvider();
    GlobalHwModuleInfoProvider(const GlobalHwModuleInfoProvider&) = delete;
    GlobalHwModuleInfoProvider& operator=(const GlobalHwModuleInfoProvider&) = delete;

    virtual const IHwModuleInfo& getHwModuleInfo(std::int32_t moduleNumber) const;

private:
    std::map<long, std::unique_ptr<IHwModuleInfo>> m_modules;
    HwModuleInfoDummy m_dummy;
};

} // namespace zel::hw

#endif
