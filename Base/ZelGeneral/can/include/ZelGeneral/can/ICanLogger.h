// zel::can::ICanLogger: what the CAN log process asks of the logger of one
// CAN net: the latest frames kept in memory and in NV-RAM, written out on
// request or into a dump file of the logger's folder.
#ifndef ZELGENERAL_CAN_ICANLOGGER_H
#define ZELGENERAL_CAN_ICANLOGGER_H

#include "ZelBasic/ZelText.h"
#include "ZelGeneral/can/DDCanMailWithTime.h"

namespace zel::can {

class ICanLogger {
public:
    // Empties the ring buffer and both queues.
    virtual void clear() = 0;
    // Opens the stream for writing, writes the header block and the logged
    // frames, closes it; false when the stream does not open.
    virtual bool writeTo(ZelText& stream) = 0;
    virtual void logFrame(const DDCanMailWithTime& frame) = 0;
    // The logged frames into a new file of the logger's folder.
    virtual void dump() = 0;

protected:
    ~ICanLogger() = default;
};

} // namespace zel::can

#endif
