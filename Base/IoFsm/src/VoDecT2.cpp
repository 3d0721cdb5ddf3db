/*
 * Ties the generic decoder module to one module type that also has two serial ports. Input frames
 * are told apart by their first byte and go to the analog groups, the digital inputs or the
 * counter groups, while serial frames go to the port objects. Analog readings are held back until
 * both groups are there, and the received flags that the base class resets in startCycle steer
 * this.
 */
#include "IoFsm/VoDecT2.h"

#include "Base/iomodules/DecT2Layout.h"
#include "Base/iotable/IoTable.h"
#include "VoDecModuleDefs.h"
#include "ZelBasic/DebugInfo.h"

// The order of this list matters: onInputPdo finds a group as message type minus 4, so type 6 goes
// to index 2. Counters come first, then encoders, and both tables must keep to the order of the
// message types.
VoDecCounterGroups DecT2Module::counterGroups(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                              const ProcessIdent& process, DataBaseAccess database)
{
    VoDecCounterGroups groups;
    for (const dect2::PinValues& counter : dect2::kCounters) {
        groups.push_back(std::make_unique<VoDecT2CounterInBase>(net, moduleNumber, counter.firstChannel,
                                                                counter.values, counter.type, table, process,
                                                                database));
    }
    for (const dect2::PinValues& encoder : dect2::kEncoders) {
        groups.push_back(std::make_unique<VoDecT2_Encoder>(net, moduleNumber, encoder.firstChannel, encoder.values,
                                                           encoder.type, table, process, database));
    }
    return groups;
}

// Emits the template's members here, where their definitions are included.
template class VoDecModule<DecT2Module>;

VoDecT2::VoDecT2(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                 zel::io::IIoTable& table, DataBaseAccess database)
    : VoDecModule<DecT2Module>(process, net, moduleNumber, master, table, database),
      m_scom0(process, net, moduleNumber, dect2::kSerialChannels[0], table),
      m_scom1(process, net, moduleNumber, dect2::kSerialChannels[1], table),
      m_initSCom0(net, moduleNumber, dect2::kSerialChannels[0], table),
      m_initSCom1(net, moduleNumber, dect2::kSerialChannels[1], table)
{
}

VoDecT2::~VoDecT2() = default;

// The general configuration goes first, then the serial settings. A port that is not in the I/O
// table serializes to length 0 and gets no message. The 8 is the payload size of a CAN frame.
void VoDecT2::init()
{
    VoDecModule<DecT2Module>::init();
    for (PDOBase* settings : {static_cast<PDOBase*>(&m_initSCom0), static_cast<PDOBase*>(&m_initSCom1)}) {
        const long length = settings->serialize(m_transmitMail.data, 8, true);
        if (length != 0) {
            m_transmitMail.functionCode = dect2::kMessageFunction;
            m_transmitMail.length = static_cast<std::uint16_t>(length);
            sendCanMail(m_transmitMail);
        }
    }
}

// Updates the two groups together once both are there. If group 0 comes first, it is just unpacked
// and flagged; group 1 then updates both. A partner without items was flagged in startCycle, so
// the other group does not wait. The expression 1 - k holds for exactly two groups.
void VoDecT2::takeGroup(std::size_t k, CanMail& mail)
{
    m_groups[k]->serialize(mail.data, mail.length, false);
    if (m_groupReceived[1 - k]) {
        for (std::size_t j = 0; j < kGroups; ++j) {
            if (j == k || m_groups[j]->hasItems()) {
                m_groups[j]->update();
            }
        }
        // Without the digital inputs first() is left out here; onInputPdo calls it when they
        // arrive.
        if (m_diginReceived) {
            for (std::size_t j = 0; j < kGroups; ++j) {
                if (j == k || m_groups[j]->hasItems()) {
                    m_groups[j]->first();
                }
            }
        }
    }
    m_groupReceived[k] = true;
}

// Byte 0 is the message type. An empty frame gives -1, which falls to the default and is ignored.
void VoDecT2::onInputPdo(CanMail& mail)
{
    const long length = mail.length;
    const int type = length > 0 ? mail.data[0] : -1;
    switch (type) {
    case 0:
    case 1:
        takeGroup(static_cast<std::size_t>(type), mail);
        break;
    case 2:
        m_digin.serialize(mail.data, length, false);
        m_digin.update();
        m_diginReceived = true;
        // Makes up for the first() call that takeGroup left out while the digital inputs were
        // missing.
        for (std::size_t k = 0; k < kGroups; ++k) {
            if (m_groupReceived[k]) {
                m_groups[k]->first();
            }
        }
        break;
    case 3:
        DebugInfo::reportAssertValue("VoDecT2", 134, type);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        takeCounterGroup(static_cast<std::size_t>(type - 4), mail);
        break;
    default:
        break;
    }
}

// True means the frame was dealt with, so a serial frame for an ignored port is not reported by
// onPdo as an unknown function.
bool VoDecT2::onOtherPdo(CanMail& mail)
{
    if (mail.functionCode != dect2::kSerialInFunction) {
        return false;
    }
    // The port is in the low nibble of byte 0; other ports are ignored.
    const int port = mail.length > 0 ? (mail.data[0] & 0x0F) : -1;
    VoDecT2SCom* target = port == 0 ? &m_scom0 : (port == 1 ? &m_scom1 : nullptr);
    if (target != nullptr) {
        target->serialize(mail.data, mail.length, false);
        target->update();
    }
    return true;
}
