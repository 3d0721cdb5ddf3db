// The copy step that every log export shares: a log written into a
// temporary RAM-disk file is copied into a file of the destination folder
// and the temporary file is removed.
//
// The destination file is made by the installed export file factory. The
// default one serves destinations on this node (module number of the
// current module) through the file factory and refuses every other node;
// the remote file service installs its own.
//
// A destination name that would leave the disk folder (a ".." part, a
// leading separator, a drive letter) is refused: nothing is written.
#ifndef BASE_LOGFILESERVICE_LOGEXPORTCOPY_H
#define BASE_LOGFILESERVICE_LOGEXPORTCOPY_H

#include <cstdint>
#include <memory>
#include <string>

#include "ZelGeneral/file/ZelFile.h"

namespace zel {
namespace remotefile {
class ZelRemoteFileInfo;
}
namespace logfileservice {

class IExportFileFactory {
public:
    virtual ~IExportFileFactory();
    // The file of the description on the node; null when it cannot be made.
    virtual std::shared_ptr<ZelFile> create(const ZelFileInfo& info, std::int32_t moduleNumber) = 0;
};

IExportFileFactory& exportFileFactory();
// Not owned; null restores the default.
void setExportFileFactory(IExportFileFactory* factory);

// The path joined with the name: a backslash between them unless the path
// is empty or already ends in one.
std::string joinExportPath(const std::string& path, const std::string& name);

// True when the folder path stays inside its disk folder.
bool isConfinedPath(const std::string& path);

// The name of a log export made now, before its ending: the day of the
// month, the hour, the minute and the second, two digits each.
std::string exportFileStem();

// The destination's folder as 8-bit text.
std::string exportFolder(const zel::remotefile::ZelRemoteFileInfo& destination);

// The RAM-disk file of a temporary export, upper-cased.
std::shared_ptr<ZelFile> makeLocalExportFile(const std::string& name);

// Copies the local file into the destination file named by path on the
// destination's node, its file type and disk; the local file is removed
// afterwards. False when the destination is refused or cannot be made, the
// copy fails, or the remote file times out.
bool copyToDestination(ZelFile& local, const zel::remotefile::ZelRemoteFileInfo& destination,
                       const std::string& path);

// The export of a log in one file: the destination takes path as its name,
// so that the caller sees the full name, and the local file is copied there
// as copyToDestination does.
bool copyToRenamedDestination(ZelFile& local, zel::remotefile::ZelRemoteFileInfo& destination,
                              const std::string& path);

} // namespace logfileservice
} // namespace zel

#endif
