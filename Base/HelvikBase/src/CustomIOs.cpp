#include "HelvikBase/CustomIOs.h"

#include "HelvikBase/CustomIO.h"
#include "HelvikBase/SimConf.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

const char kCustomIOsSource[] = "HelvikBase/Source/CustomIOs";
constexpr std::int32_t kDuplicateCustomIoCheck = 53;

const BitMask128& configurationEntry(std::int32_t net)
{
    SimConf& conf = *SimConf::instance();
    return net == 0 ? conf.getMachineType() : conf.getBoomOptions(net - 1);
}

} // namespace

CustomIOs::CustomIOs() : m_nodes(kCapacity) {}

void CustomIOs::add(CustomIO* customIo)
{
    if (customIo == nullptr) {
        return;
    }
    if ((customIo->getMachineTypeMask() & SimConf::instance()->getMachineType()).isZero()) {
        return;
    }
    const BitMask128& options = customIo->getBoomOptionMask();
    if (options != BitMask128::ALL && (options & configurationEntry(customIo->getNet())).isZero()) {
        return;
    }
    ZelList<ControlVariable*> variables;
    customIo->getControlVariables(variables);
    for (ControlVariable* variable : variables) {
        DataBaseTable::instance()->addItem(variable->makeItem(1));
    }
    if (m_nodes.contains(customIo->getUnitNo())) {
        DebugInfo::reportAssert(kCustomIOsSource, kDuplicateCustomIoCheck);
        return;
    }
    m_nodes.insert(customIo->getUnitNo(), customIo);
}

bool CustomIOs::getAll(ZelList<CustomIO*>& list) const
{
    for (long i = 0; i < m_nodes.getCount(); ++i) {
        list.addTail(m_nodes.getValueAt(i));
    }
    return !list.isEmpty();
}
