// zel::hw::HwModuleInfoProxy: a module's hardware texts (part number and
// serial number) as two database items. The proxy of the own module
// publishes the platform's texts into the items at construction; the
// proxies of other modules only read them:
//
//     HwModuleInfoProxy info(moduleNumber, DataBaseAccess(), partNoItemId, serialNoItemId);
//     const ZelString partNo = info.getPartNo();
#ifndef ZELGENERAL_HW_HWMODULEINFOPROXY_H
#define ZELGENERAL_HW_HWMODULEINFOPROXY_H

#include <cstdint>

#include "Hw/HwModuleInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

namespace zel::hw {

class HwModuleInfoProxy : public IHwModuleInfo {
public:
    // The texts come from the platform's information (null: the program's
    // HwModuleInfo; not owned) when the module number is the own one.
    HwModuleInfoProxy(std::int32_t moduleNumber, const DataBaseAccess& database, std::int32_t partNoItemId,
                      std::int32_t serialNoItemId, const IHwModuleInfo* platform = nullptr);

    // The text of the item; empty when it cannot be read.
    ZelString getPartNo() const override;
    ZelString getSerialNo() const override;

private:
    ZelString read(const DataBaseIdent& key) const;

    mutable DataBaseAccess m_database;
    DataBaseIdent m_partNoKey;
    DataBaseIdent m_serialNoKey;
};

} // namespace zel::hw

#endif
