// ILogFileExporter: a log that can write its files into a folder of another
// node on request of the log-file service. The destination names the node
// (module number), the file type, the disk and the folder; an exporter may
// extend its path by the name of the file it wrote.
#ifndef BASE_LOGFILESERVICE_ILOGFILEEXPORTER_H
#define BASE_LOGFILESERVICE_ILOGFILEEXPORTER_H

namespace zel {
namespace remotefile {
class ZelRemoteFileInfo;
}
namespace logfileservice::service {

class ILogFileExporter {
public:
    virtual ~ILogFileExporter();
    // True when the log's files were written to the destination.
    virtual bool exportLogFiles(zel::remotefile::ZelRemoteFileInfo& destination) = 0;
};

} // namespace logfileservice::service
} // namespace zel

#endif
