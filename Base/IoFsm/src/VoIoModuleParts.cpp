#include "IoFsm/VoIoModuleParts.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Base/iotable/IIoTable.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMail.h"

std::int32_t voPwmOutputRaw(const AoutItem& analog, const DigoutItem& digital, std::int32_t mode,
                           std::int32_t lastCurrentMode, std::int32_t fallback, const char* source, std::int32_t line)
{
    std::int32_t raw = 0;
    if (analog.isConfigured()) {
        const double magnitude = analog.absValue();
        if (mode == 3) {
            raw = static_cast<std::int32_t>(std::min(std::trunc(magnitude * 10.0), 1000.0));
        } else if (mode >= 4 && mode <= lastCurrentMode) {
            raw = static_cast<std::int32_t>(std::min(std::trunc(magnitude * 0.5), 1500.0));
        } else {
            DebugInfo::reportAssertValue(source, line, mode);
            raw = fallback;
        }
    }
    if (digital.isConfigured()) {
        raw = digital.value() ? 1 : 0;
    }
    return raw;
}

namespace {

// Binds the item to the record the table's lookup finds for the channel
// as the type; true when it found one.
template <class Entry, class Item>
bool bindInput(bool (zel::io::IIoTable::*find)(IoType, std::int32_t, Entry&, const IoSignalParent&),
               zel::io::IIoTable& table, IoType type, std::int32_t channel, const IoSignalParent& parent,
               const ProcessIdent& process, Item& item)
{
    Entry entry;
    if (!(table.*find)(type, channel, entry, parent)) {
        return false;
    }
    item.configure(process, entry);
    return true;
}

} // namespace

bool voBindAnalogInput(zel::io::IIoTable& table, IoType type, std::int32_t channel, const IoSignalParent& parent,
                       const ProcessIdent& process, AinBase& item)
{
    return bindInput(&zel::io::IIoTable::findAnalogInput, table, type, channel, parent, process, item);
}

bool voBindAnalogInput(zel::io::IIoTable& table, IoType current, IoType voltage, std::int32_t channel,
                       const IoSignalParent& parent, const ProcessIdent& process, AinBase& item)
{
    const bool asCurrent = voBindAnalogInput(table, current, channel, parent, process, item);
    const bool asVoltage = voBindAnalogInput(table, voltage, channel, parent, process, item);
    return asCurrent || asVoltage;
}

bool voBindDigitalInput(zel::io::IIoTable& table, IoType type, std::int32_t channel, const IoSignalParent& parent,
                        const ProcessIdent& process, DiginItem& item)
{
    return bindInput(&zel::io::IIoTable::findDigitalInput, table, type, channel, parent, process, item);
}

bool voBindPwmChannel(zel::io::IIoTable& table, const VoPwmChannelTypes& types, std::int32_t channel,
                      const VoOutputUnit& unit, const ProcessIdent& process, AoutItem& analog, DigoutItem& digital,
                      std::int32_t& mode)
{
    bool bound = false;
    if (voBindAnalogOutput(table, types.currentPwm, channel, unit, process, analog)) {
        mode = 4;
        bound = true;
    } else if (voBindAnalogOutput(table, types.truePwm, channel, unit, process, analog)) {
        mode = 3;
        bound = true;
    }
    if (voBindDigitalOutput(table, types.digitalOut, channel, unit, process, digital)) {
        mode = 2;
        bound = true;
    }
    return bound;
}

VoSplitTenBitInputs::VoSplitTenBitInputs(const VoPartChecks& checks, VoInputPoint (*pointOf)(int),
                                         zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                                         const ProcessIdent& process, DataBaseAccess database)
    : VoInputGroup(checks, database)
{
    const IoSignalParent parent = voOwnUnitParent(table, net, moduleNumber);
    for (int i = 0; i < kInputs; ++i) {
        const VoInputPoint point = pointOf(i);
        AinItem& item = m_items[static_cast<std::size_t>(i)];
        if (voBindAnalogInput(table, point.type, point.channel, parent, process, item)) {
            m_used = true;
        }
    }
}

long VoSplitTenBitInputs::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    return unpackUpdating(buffer, length, toBuffer, &splitTenBitValue);
}

VoIoWordReport::VoIoWordReport(const VoWordReportForm& form, std::int32_t net, std::int32_t moduleNumber,
                               DataBaseAccess database)
    : m_form(form), m_database(database),
      m_part1Ident(modulestatus::itemOnNet(form.part1Item, net), DataBaseIdent::kOwnUnit, voElement(moduleNumber)),
      m_part2Ident(modulestatus::itemOnNet(form.part2Item, net), DataBaseIdent::kOwnUnit, voElement(moduleNumber)),
      m_part1(0), m_part2(0)
{
}

void VoIoWordReport::write()
{
    m_database.setDWord(m_part1Ident, m_part1);
    m_database.setDWord(m_part2Ident, m_part2);
}

long VoIoWordReport::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (toBuffer) {
        DebugInfo::reportAssert(m_form.source, m_form.packLine);
        return 0;
    }
    if (buffer == nullptr || length < m_form.length) {
        DebugInfo::reportAssertValue(m_form.source, m_form.unpackLine, static_cast<std::int32_t>(length));
        if (m_form.rewritesOnShort) {
            write();
        }
        return 0;
    }
    m_part1 = zel::bytes::load32(buffer + 1);
    m_part2 = m_form.length > 6 ? zel::bytes::load16(buffer + 5) : buffer[5];
    write();
    return m_form.length;
}

void voTakeReport(CanMail& mail, PDOBase& status, PDOBase& moduleStatus, PDOBase& moduleInfo)
{
    if (mail.length == 0) {
        return;
    }
    PDOBase* const parts[] = {&status, &moduleStatus, &moduleInfo};
    if (mail.data[0] < std::size(parts)) {
        parts[mail.data[0]]->serialize(mail.data, mail.length, false);
    }
}

long VoIoPoll::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame(m_checks, buffer, length, toBuffer)) {
        return 0;
    }
    buffer[0] = m_code;
    return 1;
}
