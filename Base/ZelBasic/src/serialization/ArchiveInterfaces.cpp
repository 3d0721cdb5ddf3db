// The out-of-line parts of the archive interfaces: their destructors and the
// per-archive maps of serializers that Boost's export machinery fills at
// static initialisation and consults when a polymorphic pointer is written
// or read.
#include <boost/archive/impl/archive_serializer_map.ipp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"

namespace boost::archive::detail {
template class archive_serializer_map<zel::serialization::IOutputArchive>;
template class archive_serializer_map<zel::serialization::IInputArchive>;
} // namespace boost::archive::detail

namespace zel::serialization {

IOutputArchive::~IOutputArchive() = default;
IInputArchive::~IInputArchive() = default;

} // namespace zel::serialization
