/*
 * Groups the analog inputs of one module message, each served by a lever axis or a plain analog
 * item, depending on the table. serialize() moves the whole message in or out, and most other
 * calls are passed on to every item in turn. supervise() has to see the new-reading marks before
 * clearNewReadings() lowers them, otherwise a lever would count a reading that did arrive as
 * missing.
 */
#include "IoFsm/VoDecAinGroup.h"

#include "Base/iotable/IIoTable.h"
#include "IoFsm/LeverAxisT2.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoSignalParent.h"
#include "ZelBasic/DebugInfo.h"

VoDecAinGroup::VoDecAinGroup(const VoDecAinKind& kind, std::int32_t net, std::int32_t moduleNumber,
                             std::int32_t firstChannel, std::uint8_t group, zel::io::IIoTable& table,
                             const ProcessIdent& process, DataBaseAccess database)
    : m_kind(kind), m_channels(static_cast<std::size_t>(kind.inputs), -1), m_hasItems(false), m_group(group)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < kind.inputs; ++i) {
        const std::int32_t channel = firstChannel + i;
        LeverAxisDbTableItem lever;
        // A lever record takes precedence over an analog one for the same channel.
        if (table.findLeverAxis(kind.leverType, channel, lever, parent)) {
            m_items.push_back(std::make_unique<LeverAxisT2>(database));
            m_items.back()->configure(process, lever);
        } else {
            m_items.push_back(std::make_unique<AinItem>(database));
            // An unbound item stays in m_items with channel -1, so position i keeps matching input
            // i and m_channels[i].
            if (!voBindAnalogInput(table, kind.analogType, channel, parent, process, *m_items.back())) {
                continue;
            }
        }
        m_channels[static_cast<std::size_t>(i)] = channel;
        m_hasItems = true;
    }
}

VoDecAinGroup::~VoDecAinGroup() = default;

long VoDecAinGroup::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    // A longer buffer is accepted; the return value is the message's own length, and 0 means
    // nothing was moved.
    if (buffer == nullptr || length < m_kind.length) {
        DebugInfo::reportAssertValue(m_kind.source, m_kind.shortLine, static_cast<std::int32_t>(length));
        return 0;
    }
    if (toBuffer) {
        pack(buffer);
    } else {
        unpack(buffer);
    }
    return m_kind.length;
}

void VoDecAinGroup::update()
{
    for (auto& item : m_items) {
        item->update();
    }
}

void VoDecAinGroup::first()
{
    for (auto& item : m_items) {
        item->neutralSwitchStep();
    }
}

void VoDecAinGroup::onParameterChange(DbParamOrder& order)
{
    for (auto& item : m_items) {
        item->onParameterChange(order);
    }
}

void VoDecAinGroup::setStatus(bool ok)
{
    for (auto& item : m_items) {
        item->setStatus(ok);
    }
}

void VoDecAinGroup::setExternalError(bool error)
{
    for (auto& item : m_items) {
        item->setExternalError(error);
    }
}

void VoDecAinGroup::supervise()
{
    for (auto& item : m_items) {
        item->supervise();
    }
}

void VoDecAinGroup::clearNewReadings()
{
    for (auto& item : m_items) {
        item->clearNewReading();
    }
}

void VoDecAinGroup::setOwner(IOBase* owner)
{
    for (auto& item : m_items) {
        item->setOwner(owner);
    }
}

IAnalogIn* VoDecAinGroup::find(std::int32_t channel) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // The pointer stays owned by the group and is valid only as long as the group lives.
        if (m_channels[i] == channel) {
            return m_items[i].get();
        }
    }
    return nullptr;
}
