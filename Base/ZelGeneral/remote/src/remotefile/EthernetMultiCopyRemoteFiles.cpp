#include "ZelGeneral/remotefile/EthernetMultiCopyRemoteFiles.h"

#include "ZelGeneral/database/IDbLinearScaling.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/remotefile/RemoteFileFactory.h"
#include "ZelGeneral/remotefile/RemoteFileLoad.h"
#include "ZelGeneral/remotefile/ScalingCopyProgress.h"

namespace zel::remotefile {

EthernetMultiCopyRemoteFiles::EthernetMultiCopyRemoteFiles(IRemoteFileHandlerProvider* provider)
    : m_provider(provider)
{
}

bool EthernetMultiCopyRemoteFiles::copy(const ZelFileInfo& source, const ZelList<long int>& targets,
                                        const ZelFileInfo& destination, bool /*compress*/,
                                        IDbLinearScaling* progress)
{
    RemoteFileFactory factory(m_provider);
    FileSelector selector;
    ZelFile& sourceFile = selector.select(source);
    ZelFileInfo directory;
    const bool withDirectory = RemoteFileLoad::directoryOf(destination, directory);
    const double count = static_cast<double>(targets.count());
    double done = 0;
    for (const long int node : targets) {
        const std::shared_ptr<ZelFile> target = factory.createFile(destination, node);
        // The destination's directory is made whether or not progress is
        // shown: without it the copy to a new folder could only fail.
        if (withDirectory && !factory.createDisk(node)->createDirectory(directory, true)) {
            return false;
        }
        bool copied = false;
        if (progress != nullptr) {
            const double size = static_cast<double>(sourceFile.getSize());
            progress->setRange(0, size * count, size * done);
            progress->write(size * done);
            ScalingCopyProgress bytes(*progress);
            copied = target->copyFromWithProgress(sourceFile, &bytes, false);
        } else {
            copied = target->copyFrom(sourceFile, false);
        }
        if (!copied) {
            return false;
        }
        done += 1;
    }
    return true;
}

} // namespace zel::remotefile
