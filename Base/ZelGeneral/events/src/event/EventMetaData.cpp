#include "ZelGeneral/event/EventMetaData.h"

#include "ZelBasic/util/detail/AnyPairArchive.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::NetGuidEntry)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::TimeStampEntry)
BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::QosEntry)

namespace zel::util::detail {

// A Qos by hand: its class information, first, second.
template <>
struct EntryValueArchive<zel::events::Qos> {
    static void write(EntryArchiveWriter& out, const zel::events::Qos& value)
    {
        out.object(entryClassInfo<zel::events::Qos>());
        out.fixed(value.first);
        out.fixed(value.second);
    }

    static bool read(EntryArchiveReader& in, zel::events::Qos& value)
    {
        return in.object(entryClassInfo<zel::events::Qos>()) && in.fixed(value.first) && in.fixed(value.second);
    }
};

} // namespace zel::util::detail

namespace {

// The metadata entries write and read their nested archives by hand.
[[maybe_unused]] const bool kNetGuidArchive = zel::util::detail::registerEntryArchive<zel::events::NetGuidEntry>();
[[maybe_unused]] const bool kTimeStampArchive = zel::util::detail::registerEntryArchive<zel::events::TimeStampEntry>();
[[maybe_unused]] const bool kQosArchive = zel::util::detail::registerEntryArchive<zel::events::QosEntry>();

} // namespace
