#include "ZelGeneral/remotefile/RemoteFileLoad.h"

#include <memory>
#include <string>

#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/remotefile/ScalingCopyProgress.h"

namespace zel::remotefile {

namespace {

// Copies source into target, the scaling ranged over the source's size.
bool copyWithProgress(ZelFile& target, ZelFile& source, IDbLinearScaling* progress)
{
    if (progress == nullptr) {
        return target.copyFromWithProgress(source, nullptr, false);
    }
    progress->setRange(0, static_cast<double>(source.getSize()), 0);
    progress->write(0);
    ScalingCopyProgress bytes(*progress);
    return target.copyFromWithProgress(source, &bytes, false);
}

// The last-write time of source given to target.
void passLastWrite(ZelFile& source, ZelFile& target)
{
    ZelSystemTime creation;
    ZelSystemTime lastAccess;
    ZelSystemTime lastWrite;
    if (source.getFileTime(&creation, &lastAccess, &lastWrite)) {
        target.setFileTime(nullptr, nullptr, &lastWrite);
    }
}

// Copies source into target, or with packed through the packed files that
// openPackedSource and openPackedTarget give: source packs (a failed pack
// ends the copy with false), the packed file is copied, on success target
// unpacks and its packed file is removed; the source's packed file is
// removed and target takes the source's last-write time either way.
template <class OpenPackedSource, class OpenPackedTarget>
bool copyPlainOrPacked(ZelFile& target, ZelFile& source, bool packed, OpenPackedSource openPackedSource,
                       OpenPackedTarget openPackedTarget, IDbLinearScaling* progress)
{
    if (!packed) {
        return copyWithProgress(target, source, progress);
    }
    if (!source.compress()) {
        return false;
    }
    const std::shared_ptr<ZelFile> packedSource = openPackedSource();
    const std::shared_ptr<ZelFile> packedTarget = openPackedTarget();
    const bool copied = copyWithProgress(*packedTarget, *packedSource, progress);
    if (copied) {
        target.decompress();
        packedTarget->remove();
    }
    packedSource->remove();
    passLastWrite(source, target);
    return copied;
}

} // namespace

RemoteFileLoad::RemoteFileLoad(IRemoteFileFactory* factory, bool compress) : m_factory(factory), m_compress(compress)
{
}

ZelFileInfo RemoteFileLoad::packedName(const ZelFileInfo& file, bool upperCase)
{
    ZelFileInfo packed(file);
    ZelString name(file.getName());
    name.append(".gz");
    packed.setName(name, upperCase);
    return packed;
}

bool RemoteFileLoad::directoryOf(const ZelFileInfo& file, ZelFileInfo& directory)
{
    const std::string name = file.getName().c_str();
    const std::size_t cut = name.rfind('\\');
    if (cut == std::string::npos) {
        return false;
    }
    directory = file;
    directory.setName(ZelString(name.substr(0, cut).c_str()), false);
    return true;
}

bool RemoteFileLoad::copyToRemote(const ZelFileInfo& local, long moduleNumber, const ZelFileInfo& remote,
                                  IDbLinearScaling* progress)
{
    return copyBetween(local, moduleNumber, remote, true, progress);
}

bool RemoteFileLoad::copyToRemotes(const ZelFileInfo& local, const ZelList<long int>& moduleNumbers,
                                   const ZelFileInfo& remote, IDbLinearScaling* progress)
{
    return m_factory->getMultiCopy()->copy(local, moduleNumbers, remote, m_compress, progress);
}

bool RemoteFileLoad::copyFromRemote(const ZelFileInfo& local, long moduleNumber, const ZelFileInfo& remote,
                                    IDbLinearScaling* progress)
{
    return copyBetween(local, moduleNumber, remote, false, progress);
}

bool RemoteFileLoad::copyBetween(const ZelFileInfo& local, long moduleNumber, const ZelFileInfo& remote,
                                 bool toRemote, IDbLinearScaling* progress)
{
    ZelFileFactory localFiles;
    const std::shared_ptr<ZelFile> remoteFile = m_factory->createFile(remote, moduleNumber);
    const std::shared_ptr<ZelFile> localFile = localFiles.create(local);
    const std::shared_ptr<ZelFile> probe = localFiles.create(remote);
    ZelFileInfo directory;
    if (toRemote && directoryOf(remote, directory) &&
        !m_factory->createDisk(moduleNumber)->createDirectory(directory, true)) {
        return false;
    }
    const bool packed = m_compress && localFile->supportsCompression() && remoteFile->supportsCompression() &&
                        probe->supportsCompression();
    const auto packedLocal = [&] { return localFiles.create(packedName(local)); };
    const auto packedRemote = [&] { return m_factory->createFile(packedName(remote), moduleNumber); };
    if (toRemote) {
        return copyPlainOrPacked(*remoteFile, *localFile, packed, packedLocal, packedRemote, progress);
    }
    return copyPlainOrPacked(*localFile, *remoteFile, packed, packedRemote, packedLocal, progress);
}

} // namespace zel::remotefile
