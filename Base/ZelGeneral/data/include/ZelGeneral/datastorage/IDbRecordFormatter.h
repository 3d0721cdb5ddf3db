// IDbRecordFormatter: turns a record of a log table into its text line for
// the text export of the log.
#ifndef ZELGENERAL_DATASTORAGE_IDBRECORDFORMATTER_H
#define ZELGENERAL_DATASTORAGE_IDBRECORDFORMATTER_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datastorage/DbRecord.h"

namespace zel::datastorage {

class IDbRecordFormatter {
public:
    virtual ~IDbRecordFormatter() = default;
    // Fills out (the empty text for a record of another table) and returns it.
    virtual ZelString& format(const IDbRecord& record, ZelString& out) = 0;
};

} // namespace zel::datastorage

#endif
