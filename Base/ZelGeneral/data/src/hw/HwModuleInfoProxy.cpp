#include "ZelGeneral/hw/HwModuleInfoProxy.h"

#include "ZelBasic/ModuleInfoProvider.h"

namespace zel::hw {

HwModuleInfoProxy::HwModuleInfoProxy(std::int32_t moduleNumber, const DataBaseAccess& database,
                                     std::int32_t partNoItemId, std::int32_t serialNoItemId,
                                     const IHwModuleInfo* platform)
    : m_database(database),
      m_partNoKey(DataBaseIdent::own(partNoItemId)),
      m_serialNoKey(DataBaseIdent::own(serialNoItemId))
{
    if (moduleNumber != ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber()) {
        return;
    }
    const IHwModuleInfo& own = platform != nullptr ? *platform : *HwModuleInfo::instance();
    m_database.setString(m_partNoKey, own.getPartNo());
    m_database.setString(m_serialNoKey, own.getSerialNo());
}

ZelString HwModuleInfoProxy::getPartNo() const { return read(m_partNoKey); }

ZelString HwModuleInfoProxy::getSerialNo() const { return read(m_serialNoKey); }

ZelString HwModuleInfoProxy::read(const DataBaseIdent& key) const
{
    bool ok = false;
    ZelString text;
    return m_database.getString(key, ok, text);
}

} // namespace zel::hw
