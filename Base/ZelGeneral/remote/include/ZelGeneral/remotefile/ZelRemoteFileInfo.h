// zel::remotefile::ZelRemoteFileInfo: a file or directory on a given module,
// as a message that travels between nodes (the target of a log export):
// the module number (the node's own means a local file), the name as a
// ZelFileInfo names it (UTF-8), the disk, the file type and a second text.
//
// Serialized (export key "{EA2B9814-D45E-431c-8AB0-02960B671CB6}", class
// version 0) as the module number (32 bits), the name, the disk (int), the
// file type (int) and the second text; the message's quality of service
// does not travel, so a copy read back has (1, 1).
#ifndef ZELGENERAL_REMOTEFILE_ZELREMOTEFILEINFO_H
#define ZELGENERAL_REMOTEFILE_ZELREMOTEFILEINFO_H

#include <cstdint>
#include <string>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/void_cast.hpp>

#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::remotefile {

class ZelRemoteFileInfo : public messaging::IMessage {
public:
    // Module 0, empty texts, disk 0, file type 0.
    ZelRemoteFileInfo();
    ZelRemoteFileInfo(std::int32_t moduleNumber, const std::string& name, DiskPath disk, ZelFileType fileType);
    ZelRemoteFileInfo(const ZelRemoteFileInfo& other) = default;
    ZelRemoteFileInfo& operator=(const ZelRemoteFileInfo& other) = default;
    ~ZelRemoteFileInfo() override;

    // The name as a 16-bit string.
    ZelStringUC getName() const;
    // Stores the name's UTF-8 form.
    void setName(const ZelStringUC& name);
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    DiskPath getDisk() const { return m_disk; }
    ZelFileType getFileType() const { return m_fileType; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        boost::serialization::void_cast_register<ZelRemoteFileInfo, messaging::IMessage>();
        ar & boost::serialization::make_nvp("m_moduleNumber", m_moduleNumber);
        ar & boost::serialization::make_nvp("m_name", m_name);
        ar & boost::serialization::make_nvp("m_disk", m_disk);
        ar & boost::serialization::make_nvp("m_fileType", m_fileType);
        ar & boost::serialization::make_nvp("m_text", m_text);
    }

private:
    std::int32_t m_moduleNumber;
    std::string m_name;
    std::string m_text;
    DiskPath m_disk;
    ZelFileType m_fileType;
};

} // namespace zel::remotefile

BOOST_CLASS_EXPORT_KEY2(zel::remotefile::ZelRemoteFileInfo, "{EA2B9814-D45E-431c-8AB0-02960B671CB6}")

#endif
