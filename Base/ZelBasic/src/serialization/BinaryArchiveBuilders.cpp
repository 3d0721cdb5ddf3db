/*
 * Builds binary archives on a caller's stream and returns them behind the interface types; each
 * call makes a new archive with the builder's flags, whose constructor handles the header unless
 * no_header is set.
 */
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryInputArchiveBuilder.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchiveBuilder.h"

#include <boost/make_shared.hpp>

namespace zel::serialization {

boost::shared_ptr<IOutputArchive> BinaryOutputArchiveBuilder::build(std::ostream& stream) const
{
    return boost::make_shared<BinaryOutputArchive>(stream, getFlags());
}

boost::shared_ptr<IInputArchive> BinaryInputArchiveBuilder::build(std::istream& stream) const
{
    return boost::make_shared<BinaryInputArchive>(stream, getFlags());
}

} // namespace zel::serialization
