// The CANopen time-of-day frame with which the system starter hands its
// local date and time to the other units: a broadcast CAN mail on net 0
// with function code 2 and six data bytes, the serialized ZelDateTime
// (milliseconds of the day, 4 bytes, then days since 1984-01-01, 2 bytes,
// little-endian). The time travels in whole seconds.
//
//     ZelDateTime sent;
//     broadcastDateTime(sent, localTime);  // 1984-01-02 00:00:10 is 10 27 00 00 01 00
//
//     CanMailHeader filter;
//     initTimeFrameFilter(filter);         // what the starter registers for
//     ZelDateTime received;
//     if (readDateTimeFrame(received, mail)) { toSystemTime(received, time); ... }
#ifndef ZELGENERAL_CAN_CANTIMEFRAME_H
#define ZELGENERAL_CAN_CANTIMEFRAME_H

#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelSystemTime.h"

class CanMail;
struct CanMailHeader;

// Sets the date and time from the local time (a time before 1984 as day 0,
// millisecond 0) and sends them as the time frame on net 0 (not locally).
void broadcastDateTime(ZelDateTime& dateTime, const ZelSystemTime& time);
// For a time frame (broadcast, net 0, function code 2): reads the date and
// time from its data and answers true; fewer than six data bytes are a
// failed check that leaves the date and time as they were (the answer is
// still true). False for any other frame.
bool readDateTimeFrame(ZelDateTime& dateTime, const CanMail& frame);
// The local time of the date and time, in whole seconds.
void toSystemTime(const ZelDateTime& dateTime, ZelSystemTime& time);
// The header of the time frames: net 0, function code 2, broadcast, module
// -1.
void initTimeFrameFilter(CanMailHeader& header);

#endif
