// zel::logfileservice::service::detail::ExportLogFilesCmd and
// ExportLogFilesReply: the order to a log's file service to export the
// log's files into a folder of the requesting node, and its answer (no
// data). The command carries the destination (ZelRemoteFileInfo). Export
// keys "{78950828-9B78-47c0-B5D2-D0E1B8D73575}" (command) and
// "{C663ABAE-AE76-488f-AC11-245EF13EDC55}" (reply); the message's quality
// of service does not travel.
#ifndef BASE_LOGFILESERVICE_EXPORTLOGFILESCMD_H
#define BASE_LOGFILESERVICE_EXPORTLOGFILESCMD_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/void_cast.hpp>

#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"

namespace zel::logfileservice::service::detail {

class ExportLogFilesCmd : public zel::messaging::IMessage {
public:
    ExportLogFilesCmd() = default;
    explicit ExportLogFilesCmd(const zel::remotefile::ZelRemoteFileInfo& destination) : m_destination(destination) {}

    const zel::remotefile::ZelRemoteFileInfo& getDestination() const { return m_destination; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        boost::serialization::void_cast_register<ExportLogFilesCmd, zel::messaging::IMessage>();
        ar & boost::serialization::make_nvp("m_destination", m_destination);
    }

private:
    zel::remotefile::ZelRemoteFileInfo m_destination;
};

class ExportLogFilesReply : public zel::messaging::IMessage {
public:
    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
        boost::serialization::void_cast_register<ExportLogFilesReply, zel::messaging::IMessage>();
    }
};

} // namespace zel::logfileservice::service::detail

BOOST_CLASS_EXPORT_KEY2(zel::logfileservice::service::detail::ExportLogFilesCmd,
                        "{78950828-9B78-47c0-B5D2-D0E1B8D73575}")
BOOST_CLASS_EXPORT_KEY2(zel::logfileservice::service::detail::ExportLogFilesReply,
                        "{C663ABAE-AE76-488f-AC11-245EF13EDC55}")

#endif
