// VoDecAinGroup: what the analog groups of the decoders T2 and T3 share:
// one item per input of consecutive channels from the first one, bound for
// the own unit index. A channel with a lever-axis entry gets a LeverAxisT2,
// any other an AinItem, configured when the channel has an analog-input
// entry; configured items are found by their channel. The group passes the
// module's per-cycle calls to all its items. Packing stays with the
// decoder's own group, whose layouts differ.
#ifndef IOFSM_VODECAINGROUP_H
#define IOFSM_VODECAINGROUP_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Base/io/AinItem.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/PDOBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/process/ProcessIdent.h"

class DbParamOrder;
class IOBase;

namespace zel {
namespace io {
class IIoTable;
}
} // namespace zel

class VoDecAinGroup : public PDOBase {
public:
    ~VoDecAinGroup() override;

    void update();
    // The neutral-switch step of the lever axes.
    void first();
    void onParameterChange(DbParamOrder& order);
    void setStatus(bool ok);
    void setExternalError(bool error);
    void supervise();
    void clearNewReadings();
    void setOwner(IOBase* owner);
    bool hasItems() const { return m_hasItems; }
    // The item bound to the channel, or none.
    IAnalogIn* find(std::int32_t channel) const;
    AinBase& item(int input) { return *m_items[static_cast<std::size_t>(input)]; }

protected:
    VoDecAinGroup(int inputs, IoType leverType, IoType analogType, std::int32_t net, std::int32_t moduleNumber,
                  std::int32_t firstChannel, std::uint8_t group, zel::io::IIoTable& table,
                  const ProcessIdent& process, DataBaseAccess database);

    int inputs() const { return static_cast<int>(m_items.size()); }
    std::uint8_t group() const { return m_group; }

private:
    std::vector<std::unique_ptr<AinBase>> m_items;
    std::vector<std::int32_t> m_channels;
    bool m_hasItems;
    std::uint8_t m_group;
};

#endif
