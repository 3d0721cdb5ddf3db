/*
 * Emits the Boost export registrations of the three exported entry classes and, during static
 * initialization, registers the archives of the int and uuid entries.
 */
#include "AnyMapTestEntries.h"

#include "ZelBasic/util/detail/AnyPairArchive.h"

BOOST_CLASS_EXPORT_IMPLEMENT(anymaptest::IntEntry)
BOOST_CLASS_EXPORT_IMPLEMENT(anymaptest::TextEntry)
BOOST_CLASS_EXPORT_IMPLEMENT(anymaptest::GuidEntry)

namespace {

// The text entry keeps Boost's archive.
[[maybe_unused]] const bool kIntArchive = zel::util::detail::registerEntryArchive<anymaptest::IntEntry>();
[[maybe_unused]] const bool kGuidArchive = zel::util::detail::registerEntryArchive<anymaptest::GuidEntry>();

} // namespace
