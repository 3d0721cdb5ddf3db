// IExportFileFactory: makes the file into which a log is exported for a
// reader, on the node where the reader runs (its location in the process
// map). Access to a file of another node may throw, for example
// RequestTimeoutException when that node does not answer.
//
// LocalExportFileFactory serves the files of this node through the file
// factory; a location of another node needs the remote file access of that
// node and is refused with a failed check.
#ifndef BASE_EVENTREPORT_EXPORTFILEFACTORY_H
#define BASE_EVENTREPORT_EXPORTFILEFACTORY_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/file/ZelFile.h"

namespace zel::eventreport {

class IExportFileFactory {
public:
    virtual ~IExportFileFactory();
    // Null when no file can be made there.
    virtual std::shared_ptr<ZelFile> create(const ZelFileInfo& file, std::int32_t location) = 0;
};

class LocalExportFileFactory : public IExportFileFactory {
public:
    std::shared_ptr<ZelFile> create(const ZelFileInfo& file, std::int32_t location) override;
};

} // namespace zel::eventreport

#endif
