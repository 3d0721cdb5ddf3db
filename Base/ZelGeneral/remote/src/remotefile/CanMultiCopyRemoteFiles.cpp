#include "ZelGeneral/remotefile/CanMultiCopyRemoteFiles.h"

#include <memory>
#include <vector>

#include "Hw/file_shell.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientBroadcastLoad.h"
#include "ZelGeneral/database/IDbLinearScaling.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/remotefile/RemoteFileLoad.h"

namespace zel::remotefile {

namespace {

constexpr std::uint8_t kBroadcastDataSub = 12;

} // namespace

CanMultiCopyRemoteFiles::CanMultiCopyRemoteFiles(CanFileHandler& files,
                                                 can_open::ICanOpenSDOClientBroadcastLoad& broadcast)
    : m_files(files), m_broadcast(broadcast)
{
}

bool CanMultiCopyRemoteFiles::copy(const ZelFileInfo& source, const ZelList<long int>& targets,
                                   const ZelFileInfo& destination, bool compress, IDbLinearScaling* progress)
{
    // The packed names follow the file shell's upper-case switch.
    const ZelFileInfo packedSource = RemoteFileLoad::packedName(source, FSH_isUpperCaseNames());
    const ZelFileInfo packedDestination = RemoteFileLoad::packedName(destination, FSH_isUpperCaseNames());
    FileSelector selector;
    ZelFile& sourceFile = selector.select(source);
    const std::shared_ptr<ZelFile> destinationKind = ZelFileFactory().create(destination);
    const bool packed = compress && sourceFile.supportsCompression() && destinationKind->supportsCompression() &&
                        sourceFile.compress();
    std::shared_ptr<ZelFile> packedFile;
    if (packed) {
        packedFile = ZelFileFactory().create(packedSource);
    }
    ZelFile& sent = packed ? *packedFile : sourceFile;
    const ZelFileInfo& sentName = packed ? packedDestination : destination;
    auto removePacked = [&] {
        if (packed) {
            sent.close();
            packedFile->remove();
        }
    };

    const std::uint32_t size = sent.getSize();
    if (!sent.open(ZelText::BinaryRead)) {
        removePacked();
        return false;
    }
    ZelFileInfo directory;
    const bool withDirectory = RemoteFileLoad::directoryOf(destination, directory);
    std::vector<int> ids;
    ZelList<std::int32_t> modules;
    ZelList<std::uint16_t> channels;
    auto closeAll = [&] {
        sent.close();
        for (int id : ids) {
            m_files.close(id);
        }
    };
    for (const long int node : targets) {
        if (withDirectory) {
            m_files.dirCreate(directory, true, node);
        }
        const int id = m_files.open(sentName, ZelText::BinaryWrite, node);
        if (id == 0) {
            closeAll();
            removePacked();
            return false;
        }
        ids.push_back(id);
        const CanFileHandler::Channel channel = m_files.findChannel(id);
        modules.addTail(channel.node);
        channels.addTail(channel.channel);
    }
    if (progress != nullptr) {
        progress->setRange(0, static_cast<double>(size), 0);
        progress->write(0);
    }
    const bool sentAll = m_broadcast.broadcast(0, modules, channels, kBroadcastDataSub, sent, progress);
    closeAll();
    if (packed) {
        for (const long int node : targets) {
            if (sentAll) {
                m_files.decompress(destination, node);
            }
            m_files.erase(packedDestination, node);
        }
        packedFile->remove();
    }
    if (sentAll) {
        ZelSystemTime lastWrite;
        if (sourceFile.getFileTime(nullptr, nullptr, &lastWrite)) {
            for (const long int node : targets) {
                m_files.setFileTime(destination, node, nullptr, nullptr, &lastWrite);
            }
        }
    }
    return sentAll;
}

} // namespace zel::remotefile
