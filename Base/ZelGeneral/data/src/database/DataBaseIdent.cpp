#include "ZelGeneral/database/DataBaseIdent.h"

#include "ZelBasic/ByteHash.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

std::uint32_t chain(std::int32_t value, std::uint32_t seed)
{
    unsigned char bytes[4];
    zel::bytes::store32(bytes, static_cast<std::uint32_t>(value));
    return zel::bytes::hashBytes(bytes, 4, seed);
}

} // namespace

DataBaseIdent::DataBaseIdent(std::int32_t id, std::int32_t unit, std::int32_t index,
                             const zel::IModuleInfo* moduleInfo, IDataBaseTable* table)
    : id(id),
      unit(unit),
      index(index),
      allUnits(false),
      moduleInfo(moduleInfo != nullptr ? moduleInfo : ModuleInfoProvider::instance()->getModuleInfo()),
      table(table)
{
    if (this->unit == kOwnUnitAtConstruction) {
        this->unit = this->moduleInfo->getModuleIndexOrZero();
    }
    if (this->moduleInfo->isModuleType1Or6()) {
        if (this->table == nullptr) {
            this->table = DataBaseTable::instance();
        }
        if (this->table->isModuleLocalItem(*this)) {
            this->unit = 0;
            allUnits = true;
        }
    }
}

bool DataBaseIdent::operator<(const DataBaseIdent& other) const
{
    if (id != other.id) {
        return id < other.id;
    }
    if (unit != other.unit) {
        return unit < other.unit;
    }
    return index < other.index;
}

std::uint32_t DataBaseIdent::getHash() const { return chain(index, chain(unit, chain(id, 0))); }
