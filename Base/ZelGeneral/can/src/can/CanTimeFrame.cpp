#include "ZelGeneral/can/CanTimeFrame.h"

#include <algorithm>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"

void broadcastDateTime(ZelDateTime& dateTime, const ZelSystemTime& time)
{
    CanMail frame;
    initTimeFrameFilter(frame);
    dateTime.setDateTime(time);
    frame.length = static_cast<std::uint16_t>(dateTime.serialize(frame.data, sizeof frame.data, true));
    canSend(frame, false);
}

bool readDateTimeFrame(ZelDateTime& dateTime, const CanMail& frame)
{
    if (!frame.isBroadcast() || frame.net != 0 || frame.functionCode != canopen::kTimeFunction) {
        return false;
    }
    unsigned char data[CanMail::kMaxData];
    std::copy(frame.data, frame.data + CanMail::kMaxData, data);
    dateTime.serialize(data, std::min<long>(frame.length, CanMail::kMaxData), false);
    return true;
}

void toSystemTime(const ZelDateTime& dateTime, ZelSystemTime& time)
{
    time = dateTime.toSystemTime();
}

void initTimeFrameFilter(CanMailHeader& header)
{
    header = CanMailHeader(0, canopen::kTimeFunction, true, CanMailHeader::kNoModule);
}
