// The figures a file gives whether it is open or not (its size, its times):
// a closed file is opened for the call and closed again.
#ifndef ZELGENERAL_SRC_FILE_OPENFORCALL_H
#define ZELGENERAL_SRC_FILE_OPENFORCALL_H

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFile.h"

namespace zel::file {

// figure() with the file open: a closed file is opened in mode for the call
// and closed afterwards. When it does not open, failed, after a failed check
// under the source and line naming the file by name.
template <class Result, class Figure>
Result withOpenFile(ZelFile& file, int mode, const char* source, int reportLine, const ZelString& name,
                    Result failed, Figure figure)
{
    if (file.isOpen()) {
        return figure();
    }
    if (!file.open(mode)) {
        DebugInfo::reportAssertFormatted(source, reportLine, "%s", name.c_str());
        return failed;
    }
    const Result result = figure();
    file.close();
    return result;
}

} // namespace zel::file

#endif
