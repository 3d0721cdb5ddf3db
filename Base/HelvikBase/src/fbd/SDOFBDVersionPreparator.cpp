/*
 * Writes the function block runtime's version into the transfer file when a client asks to upload
 * it. The version is serialized once, in the constructor, and the same bytes are written for each
 * request.
 */
#include "HelvikBase/fbd/SDOFBDVersionPreparator.h"

#include "ZelGeneral/canopen/CanOpenServerDictionaryItem.h"

namespace helvikbase::fbd {

SDOFBDVersionPreparator::SDOFBDVersionPreparator(const ZelFileInfo& file)
    : m_version(helvikfbd::serializeFbdVersion(helvikfbd::kFbdRuntimeVersion)), m_file(file)
{
}

void SDOFBDVersionPreparator::prepare(const zel::can_open::CanOpenServerDictionaryItem& entry)
{
    ZelFile* file = m_file.select(entry.getDataItemId());
    if (file == nullptr || !file->open(ZelText::BinaryWrite)) {
        return;
    }
    file->write(m_version.data(), 1, static_cast<std::int32_t>(m_version.size()));
    file->close();
}

} // namespace helvikbase::fbd
