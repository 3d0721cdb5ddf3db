// A binary archive with its header, as files and peers hand them over: the
// header checks, then texts of the three widths, collections, and an event
// metadata map (AnyMap) with its nested entry archives.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <vector>

#include <boost/serialization/deque.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/vector.hpp>

#include "Archives.h"
#include "FuzzSupport.h"
#include "ZelBasic/serialization/ZelStringSerialization.h"
#include "ZelBasic/util/AnyMap.h"
#include "ZelGeneral/event/EventMetaData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::readArchive(
        bytes,
        [](zel::serialization::IInputArchive& ar) {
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
        },
        0);
    return 0;
}
