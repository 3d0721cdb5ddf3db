// zel::can::ICanLogHeaderWriter: writes the common header block of the text
// logs in front of a CAN log dump; the CAN log factory gives the system's.
#ifndef ZELGENERAL_CAN_ICANLOGHEADERWRITER_H
#define ZELGENERAL_CAN_ICANLOGHEADERWRITER_H

class ZelString;
class ZelText;

namespace zel::can {

class ICanLogHeaderWriter {
public:
    virtual ~ICanLogHeaderWriter();
    virtual bool writeHeader(ZelText& stream, const ZelString& logName, const ZelString& creationDate,
                             const ZelString& creationTime) = 0;
};

} // namespace zel::can

#endif
