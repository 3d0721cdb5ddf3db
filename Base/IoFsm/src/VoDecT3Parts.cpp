#include "IoFsm/VoDecT3Parts.h"

#include "Base/ModuleStatusItems.h"
#include "Base/iomodules/DecT3Layout.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoFrameChecks.h"
#include "IoFsm/VoIoModuleParts.h"
#include "IoFsm/VoItemArrays.h"
#include "IoFsm/VoSignalParent.h"

namespace {

std::int32_t decT3DigitalOutChannel(int output) { return dect3::kFirstDigitalOutChannel + output; }
int decT3FrameBit(int k) { return dect3::kFirstBit + k; }

constexpr VoDecDigitalFrame kDecT3DiginFrame{dect3::kDigitalInType, VoDecT3Digin::kLength, &decT3FrameBit,
                                             "VoDecT3DigIn", 76, 0};
constexpr VoDecDigitalFrame kDecT3DoutFrame{dect3::kDigitalOutType, VoDecT3DOut::kLength, &decT3FrameBit,
                                            "VoDecT3DOut", 102, 121};

} // namespace

VoDecT3Ain::VoDecT3Ain(std::int32_t net, std::int32_t moduleNumber, std::int32_t firstChannel, std::uint8_t group,
                       zel::io::IIoTable& table, const ProcessIdent& process, DataBaseAccess database)
    : VoDecAinFrame({kInputs, VoDecT3LeverAxis, VoDecT3AnalogIn, "VoDecT3Ain", 74, kLength}, net, moduleNumber,
                    firstChannel, group, table, process, database)
{
}

VoDecT3Ain::~VoDecT3Ain() = default;

VoDecT3Digin::VoDecT3Digin(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                           const ProcessIdent& process, DataBaseAccess database)
    : VoDecDiginGroup(kDecT3DiginFrame, VoDecT3DigitalIn, &dect3::digitalInputChannel, net, moduleNumber, table,
                      process, database)
{
}

VoDecT3Digin::~VoDecT3Digin() = default;

VoDecT3DOut::VoDecT3DOut(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                         const ProcessIdent& process, DataBaseAccess database)
    : VoDecDoutGroup(kDecT3DoutFrame, VoDecT3DigitalOut, &decT3DigitalOutChannel, net, moduleNumber, master, table,
                     process, database)
{
}

VoDecT3DOut::~VoDecT3DOut() = default;

VoDecT3LedFeedOut::VoDecT3LedFeedOut(std::int32_t net, std::int32_t moduleNumber, bool master, zel::io::IIoTable& table,
                                     const ProcessIdent& process, DataBaseAccess database)
    : m_hasItems(false),
      m_switches(voitems::make<DigoutItem, 2>(database)),
      m_duty(voitems::make<AoutItem, 2>(database))
{
    for (const VoOutputUnit& unit : voOutputUnits(table, net, moduleNumber, master)) {
        for (int i = 0; i < 2; ++i) {
            if (voBindDigitalOutput(table, VoDecT3DigitalOut, dect3::kFirstLedSwitchChannel + i, unit, process,
                                    m_switches[i])) {
                m_hasItems = true;
            }
            if (voBindAnalogOutput(table, VoDecT3AnalogOut, dect3::kFirstLedDutyChannel + i, unit, process,
                                   m_duty[i])) {
                m_hasItems = true;
            }
        }
    }
}

VoDecT3LedFeedOut::~VoDecT3LedFeedOut() = default;

long VoDecT3LedFeedOut::serialize(unsigned char* buffer, long length, bool toBuffer)
{
    if (!voFillsFrame({"VoDecT3LedFeedOut", 122, 108, kLength}, buffer, length, toBuffer)) {
        return 0;
    }
    dect3::LedFeed feed;
    for (int i = 0; i < dect3::kLedFeeds; ++i) {
        feed.switches[i] = m_switches[i].value();
        feed.duty[i] = m_duty[i].intValue();
    }
    dect3::putLedFeed(feed, buffer);
    return kLength;
}

void VoDecT3LedFeedOut::update()
{
    for (DigoutItem& item : m_switches) {
        item.update();
    }
    for (AoutItem& item : m_duty) {
        item.update();
    }
}

void VoDecT3LedFeedOut::setFeedback(bool written)
{
    for (DigoutItem& item : m_switches) {
        item.setFeedback(written);
    }
    for (AoutItem& item : m_duty) {
        item.setFeedback(written ? 1.0 : 0.0);
    }
}

void VoDecT3LedFeedOut::setSupervision(bool on)
{
    for (DigoutItem& item : m_switches) {
        item.setSupervision(on);
    }
    for (AoutItem& item : m_duty) {
        item.setSupervision(on);
    }
}

VoDecT3Status::VoDecT3Status(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database)
    : VoDecStatus({"VoDecT3Status", 42, 47}, {{3, dect3::kStatusItems[0]}, {2, dect3::kStatusItems[1]}}, net,
                  moduleNumber, database)
{
}

VoDecT3_Encoder::VoDecT3_Encoder(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                 const ProcessIdent& process, DataBaseAccess database)
    : VoDecEncoderBase(VoDecT3Encoder, net, moduleNumber, {205, 186, 191}, 6, table, process, database)
{
}
