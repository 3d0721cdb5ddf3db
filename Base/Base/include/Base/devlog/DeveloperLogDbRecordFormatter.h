// The text line of a developer-log row: "%010d %s %s" of Time, DateTime and
// Info (Time signed, zero-padded to 10 digits: 5 gives 0000000005, -1 gives
// -000000001); the empty text for a row of another table.
#ifndef BASE_DEVLOG_DEVELOPERLOGDBRECORDFORMATTER_H
#define BASE_DEVLOG_DEVELOPERLOGDBRECORDFORMATTER_H

#include <cstdint>

#include "ZelGeneral/datastorage/IDbRecordFormatter.h"

namespace zel::devlog {

class DeveloperLogDbRecordFormatter : public zel::datastorage::IDbRecordFormatter {
public:
    ZelString& format(const zel::datastorage::IDbRecord& record, ZelString& out) override;

    // The line of one entry.
    static ZelString formatLine(std::int32_t time, const char* dateTime, const char* info);
};

} // namespace zel::devlog

#endif
