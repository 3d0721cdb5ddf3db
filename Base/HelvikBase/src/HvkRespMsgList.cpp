#include "HelvikBase/HvkRespMsgList.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kRespMsgListSource[] = "HelvikBase/Source/RespMsgList";

const char* const kIoTypeNamesHvk[65] = {
    "VoReResolver", "VoReEncoder", "VoReAnalogIn", "VoDecT2AnalogIn", "VoDecT2DigitalIn", "VoDecT2CounterIn",
    "VoDecT2DigitalOut", "VoDecT2Timer", "VoDecT2Encoder", "VoDecT2Freq", "VoDecT2PWM", "VoIoT2AnalogIn10Bit",
    "VoIoT2AnalogIn12Bit", "VoIoT2Encoder", "VoIoT2DigitalInLowSideSensor", "VoIoT2DigitalOutSinking",
    "VoIoT2DigitalIn", "VoIoT2DigitalOut", "VoIoT2DigOutAsAnalog", "VoIoT2PWMDouble", "VoIoT2TruePWMDouble",
    "VoIoT2PWMSingle", "VoIoT2TruePWMSingle", "VoDecT2LeverAxis", "VoDecT2SComType", "CustomIo",
    "VoIoDccmDigitalInPNP", "VoIoDccmDigitalInNPN", "VoIoDccmAnalogIn", "VoIoDccmDigitalOut", "VoIoT2Counter",
    "VoIoT2FreqInput", "VoIoT2RegRefPWMDouble", "VoIoT2RegRefTruePWMDouble", "VoDecT3AnalogIn", "VoDecT3DigitalIn",
    "VoDecT3DigitalOut", "VoDecT3Encoder", "VoDecT3LeverAxis", "VoDecT3AnalogOut", "VoPowIoDigitalIn",
    "VoPowIoDigitalOut", "VoPowIoPowerPWM", "VoPowIoTruePWM", "VoPowIoCurrentPWM_1", "VoPowIoCurrentPWM_2",
    "VoPowIoCurrentPWM_3", "VoPowIoHBridge_1_4_A", "VoPowIoHBridge_2_7_A", "VoPowIoHBridge_4_0_A",
    "VoPwmIoPWMAsDigitalIn", "VoPwmIoDigitalOut", "VoPwmIoTruePWM", "VoPwmIoCurrentPWM", "VoPwmIoCurrentAnalogIn",
    "VoPwmIoVoltageAnalogIn", "VoPwmIoAnalogInAsDigitalIn", "VoMmiIoDigitalIn", "VoMmiIoDigitalOut",
    "VoMmiIoCurrentAnalogIn", "VoMmiIoVoltageAnalogIn", "VoMmiIoTruePWM", "VoMmiIoCurrentPWM", "VoMmiIoCounter",
    "VoMmiIoEncoder"};

} // namespace

RespMsgList* RespMsgList::instance()
{
    return Singleton<RespMsgList>::getInstance();
}

RespMsgList::RespMsgList() : m_mutex("RespMsgList"), m_count(0), m_entries(), m_observerText(), m_observerTextValid(false)
{
}

std::uint16_t RespMsgList::getCount()
{
    m_mutex.lock();
    const std::uint16_t count = m_count;
    m_mutex.unlock();
    return count;
}

void RespMsgList::add(const RespDataBlock& entry)
{
    m_mutex.lock();
    m_entries.addTail(entry);
    ++m_count;
    m_mutex.unlock();
}

bool RespMsgList::takeAll(RespDataBlockList& list)
{
    list.entries.clear();
    list.count = 0;
    m_mutex.lock();
    const bool any = m_count != 0;
    for (const RespDataBlock& entry : m_entries) {
        list.entries.addTail(entry);
        ++list.count;
    }
    m_entries.clear();
    m_count = 0;
    m_mutex.unlock();
    return any;
}

void RespMsgList::clear()
{
    m_mutex.lock();
    m_entries.clear();
    m_count = 0;
    m_mutex.unlock();
}

void RespMsgList::setObserverText(const ZelString& text)
{
    m_observerText = text;
    m_observerTextValid = !text.isEmpty();
}

void RespMsgList::setObserverTextValid(bool valid)
{
    m_observerTextValid = valid;
    if (!valid) {
        m_observerText.clear();
    }
}

bool RespMsgList::getObserverText(ZelString& text) const
{
    text.clear();
    if (m_observerTextValid) {
        text = m_observerText;
    }
    return m_observerTextValid;
}

ZelString RespMsgList::getIoTypeName(std::int32_t ioType) const
{
    if (ioType < 0 || ioType > 64) {
        DebugInfo::reportAssertValue(kRespMsgListSource, __LINE__, ioType);
        return ZelString();
    }
    return ZelString(kIoTypeNamesHvk[ioType]);
}

ZelString RespMsgList::getBoomName(const BitMask128& mask) const
{
    if (mask == BitMask128::ALL) {
        return ZelString("ALL");
    }
    static const char* const kBoomNamesHvk[] = {"B1M", "B2M", "B3M", "B4M"};
    for (int i = 0; i < 4; ++i) {
        if (mask == BitMask128(static_cast<std::uint64_t>(1) << i)) {
            return ZelString(kBoomNamesHvk[i]);
        }
    }
    return ZelString();
}
