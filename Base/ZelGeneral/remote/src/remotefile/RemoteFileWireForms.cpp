#include "ZelGeneral/remotefile/RemoteFileWireForms.h"

#include <limits>
#include <string>

#include "ZelBasic/DebugInfo.h"

namespace zel::remotefile::wire {

namespace {
constexpr std::int32_t kNoSeconds = -1;
}

void save(serialization::IOutputArchive& ar, const ZelFileInfo& info)
{
    const int type = info.getFileType();
    const int disk = info.getDisk();
    const std::string name(info.getName().c_str());
    const int format = info.getFormat();
    ar << boost::serialization::make_nvp("type", type);
    ar << boost::serialization::make_nvp("disk", disk);
    ar << boost::serialization::make_nvp("name", name);
    ar << boost::serialization::make_nvp("format", format);
}

void load(serialization::IInputArchive& ar, ZelFileInfo& info)
{
    int type = 0;
    int disk = 0;
    std::string name;
    int format = 0;
    ar >> boost::serialization::make_nvp("type", type);
    ar >> boost::serialization::make_nvp("disk", disk);
    ar >> boost::serialization::make_nvp("name", name);
    ar >> boost::serialization::make_nvp("format", format);
    const bool cut = name.find('\0') != std::string::npos;
    info.setFileType(cut ? FILE_TYPE_UNKNOWN : static_cast<ZelFileType>(type));
    info.setDisk(static_cast<DiskPath>(disk));
    info.setName(ZelString(name.c_str()), false);
    info.setFormat(static_cast<ZelFileFormat>(format));
}

std::int32_t toSeconds(const ZelSystemTime& time)
{
    std::int64_t seconds = 0;
    if (!time.tryToTime(seconds) || seconds < std::numeric_limits<std::int32_t>::min() ||
        seconds > std::numeric_limits<std::int32_t>::max()) {
        return kNoSeconds;
    }
    return static_cast<std::int32_t>(seconds);
}

ZelSystemTime fromSeconds(std::int32_t seconds)
{
    ZelSystemTime time;
    if (seconds == 0) {
        return time;
    }
    if (seconds == kNoSeconds) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return time;
    }
    time.setTime(seconds);
    time.milliseconds = 0;
    return time;
}

void save(serialization::IOutputArchive& ar, const ZelSystemTime& time)
{
    const std::int32_t seconds = toSeconds(time);
    ar << boost::serialization::make_nvp("time", seconds);
}

void load(serialization::IInputArchive& ar, ZelSystemTime& time)
{
    std::int32_t seconds = 0;
    ar >> boost::serialization::make_nvp("time", seconds);
    time = fromSeconds(seconds);
}

} // namespace zel::remotefile::wire
