#include "IoFsm/VoIoDccmParts.h"

#include "Base/iomodules/FrameBits.h"
#include "Base/iotable/IIoTable.h"
#include "Base/iotable/IoDccmInitItem.h"
#include "Base/iotable/IoTypes.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoItemArrays.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/ByteOrder.h"

namespace {

constexpr std::int32_t kSerialDccmStatusPart = -96;

bool dccmFindInput(zel::io::IIoTable& table, std::int32_t channel, DigitalInputDbTableItem& entry,
                   const IoSignalParent& parent, bool& npn)
{
    npn = false;
    if (table.findDigitalInput(VoIoDccmDigitalInPNP, channel, entry, parent)) {
        return true;
    }
    npn = table.findDigitalInput(VoIoDccmDigitalInNPN, channel, entry, parent);
    return npn;
}

} // namespace

VoIoDccmInit::VoIoDccmInit(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table)
    : m_npn(), m_value(100)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < dccm::kDigitalInputs; ++i) {
        DigitalInputDbTableItem entry;
        bool npn = false;
        dccmFindInput(table, dccm::kDigitalChannels[i], entry, parent, npn);
        m_npn[static_cast<std::size_t>(i)] = npn;
    }
    IoDccmInitItem record;
    if (table.initRecords().find(net, moduleNumber, record)) {
        m_value = static_cast<std::uint8_t>(record.m_lValue);
    }
}

long VoIoDccmInit::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoIoDccmInit", 93, 62, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = buffer[1] = buffer[2] = 0;
    for (int i = 0; i < dccm::kDigitalInputs; ++i) {
        if (m_npn[static_cast<std::size_t>(i)]) {
            buffer[i / 8] = static_cast<unsigned char>(buffer[i / 8] | (1U << (i % 8)));
        }
    }
    buffer[3] = m_value;
    return kLength;
}

VoIoDccmDigIn::VoIoDccmDigIn(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                             const ProcessIdent& process, DataBaseAccess database)
    : VoInputGroup({"VoIoDccmDigIn", -1, 50, kLength}, database)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < dccm::kDigitalInputs; ++i) {
        DigitalInputDbTableItem entry;
        bool npn = false;
        if (dccmFindInput(table, dccm::kDigitalChannels[i], entry, parent, npn)) {
            m_items[static_cast<std::size_t>(i)].configure(process, entry);
            m_used = true;
        }
    }
}

VoIoDccmDigIn::~VoIoDccmDigIn() = default;

long VoIoDccmDigIn::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    return unpackUpdating(buffer, length, toBuffer, &frameBit);
}

VoIoDccmAIn::VoIoDccmAIn(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : VoSplitTenBitInputs({"VoIoDccmAIn", -1, 47, dccm::kAnalogLength},
                          [](int i) { return VoInputPoint{VoIoDccmAnalogIn, dccm::kAnalogChannels[i]}; }, table, net,
                          moduleNumber, process, database)
{
}

VoIoDccmStatus::VoIoDccmStatus(DataBaseAccess database)
    : m_database(database), m_ident(kSerialDccmStatusPart, DataBaseIdent::kOwnUnit, 0), m_status(0)
{
}

long VoIoDccmStatus::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voTakesFrame({"VoIoDccmStatus", 39, 34, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    m_status = zel::bytes::load32(buffer) & 0x7FFFFFFFu;
    m_database.setDWord(m_ident, m_status);
    return kLength;
}

bool VoIoDccmStatus::hasOutputFault(int output) const
{
    return ((m_status >> (19 + output)) & 1U) != 0 || ((m_status >> (21 + output)) & 1U) != 0;
}

VoIoDccmDigout::VoIoDccmDigout(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                               const ProcessIdent& process, DataBaseAccess database)
    : m_items(voitems::make<DigoutItem, dccm::kOutputs>(database)),
      m_used(false)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    const std::int32_t own = voOwnIndex();
    for (int k = 0; k < dccm::kOutputs; ++k) {
        OutputDbTableItem entry;
        if (table.findOutput(VoIoDccmDigitalOut, dccm::kOutputChannels[k], entry, parent)) {
            m_items[static_cast<std::size_t>(k)].configure(process, entry, own);
            m_used = true;
        }
    }
}

VoIoDccmDigout::~VoIoDccmDigout() = default;

long VoIoDccmDigout::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoIoDccmDigout", 70, 50, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = 0;
    for (int k = 0; k < dccm::kOutputs; ++k) {
        const DigoutItem& item = m_items[static_cast<std::size_t>(k)];
        if (item.isConfigured() && item.value()) {
            buffer[0] = static_cast<unsigned char>(buffer[0] | (1U << k));
        }
    }
    return kLength;
}

void VoIoDccmDigout::update()
{
    for (DigoutItem& item : m_items) {
        item.update();
    }
}

void VoIoDccmDigout::feedback(bool written, const VoIoDccmStatus& status)
{
    for (int k = 0; k < dccm::kOutputs; ++k) {
        m_items[static_cast<std::size_t>(k)].setFeedback(written && !status.hasOutputFault(k + 1));
    }
}
