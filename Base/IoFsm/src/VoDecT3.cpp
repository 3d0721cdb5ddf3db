#include "IoFsm/VoDecT3.h"

#include "Base/iomodules/DecT3Layout.h"
#include "Base/iotable/IoTable.h"
#include "VoDecModuleDefs.h"

VoDecCounterGroups DecT3Module::counterGroups(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                              const ProcessIdent& process, DataBaseAccess database)
{
    VoDecCounterGroups groups;
    groups.push_back(std::make_unique<VoDecT3_Encoder>(net, moduleNumber, table, process, database));
    return groups;
}

template class VoDecModule<DecT3Module>;

VoDecT3::VoDecT3(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database)
    : VoDecModule<DecT3Module>(process, net, moduleNumber, master, table, database)
{
}

VoDecT3::~VoDecT3() = default;

void VoDecT3::updateGroupsWhenAllArrived()
{
    for (bool received : m_groupReceived) {
        if (!received) {
            return;
        }
    }
    if (!m_diginReceived) {
        return;
    }
    for (auto& group : m_groups) {
        if (group->hasItems()) {
            group->update();
            group->first();
        }
    }
}

void VoDecT3::onInputPdo(CanMail& mail)
{
    const long length = mail.length;
    const int type = length > 0 ? mail.data[0] & 0x0F : -1;
    if (type >= 0 && type <= 3) {
        m_groups[static_cast<std::size_t>(type)]->serialize(mail.data, length, false);
        m_groupReceived[static_cast<std::size_t>(type)] = true;
    } else if (type == dect3::kDigitalInType) {
        m_digin.serialize(mail.data, length, false);
        m_digin.update();
        m_diginReceived = true;
    } else if (type == dect3::kEncoderType) {
        takeCounterGroup(0, mail);
    }
    if (type >= 0 && type <= 4) {
        updateGroupsWhenAllArrived();
    }
}
