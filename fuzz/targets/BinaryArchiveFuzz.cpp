// A binary archive with its header, as files and peers hand them over: the
// header checks, then texts of the three widths, collections, and an event
// metadata map (AnyMap) with its nested entry archives.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/deque.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/vector.hpp>

#include "FuzzSupport.h"
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/ZelStringSerialization.h"
#include "ZelBasic/util/AnyMap.h"
#include "ZelGeneral/event/EventMetaData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    try {
        zel::serialization::BinaryInputArchive archive(stream, 0);
        zel::serialization::IInputArchive& ar = archive;
        std::string text;
        std::wstring wide;
        std::u16string units;
        std::vector<std::string> texts;
        std::list<std::int32_t> numbers;
        std::deque<double> values;
        std::vector<bool> bits;
        ZelString zelText;
        zel::util::AnyMap metaData;
        ar >> text >> wide >> units >> texts >> numbers >> values >> bits >> zelText >> metaData;
    } catch (const boost::archive::archive_exception&) {
    } catch (const std::exception&) {
    }
    return 0;
}
