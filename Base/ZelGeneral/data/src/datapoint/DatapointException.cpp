#include "ZelGeneral/datapoint/DatapointException.h"

namespace zel::datapoint {

DatapointException::DatapointException(const char* file, std::int32_t line, const DatapointKey& key)
    : zel::exception::BaseException(file, line, ""), m_key(key)
{
}

DatapointException::~DatapointException() = default;

void DatapointException::describe(std::string& out) const
{
    zel::exception::BaseException::describe(out);
}

WrongVectorSizeException::WrongVectorSizeException(const char* file, std::int32_t line, const DatapointKey& key,
                                                   std::int32_t offeredSize, std::int32_t expectedSize)
    : zel::exception::BaseException(file, line, ""),
      DatapointException(file, line, key),
      m_offeredSize(offeredSize),
      m_expectedSize(expectedSize)
{
}

WrongVectorSizeException::~WrongVectorSizeException() = default;

void WrongVectorSizeException::describe(std::string& out) const
{
    DatapointException::describe(out);
    out.append(" Bad vector size ");
    out.append(std::to_string(m_offeredSize));
    out.append(" (expected size = ");
    out.append(std::to_string(m_expectedSize));
    out.append(").");
}

} // namespace zel::datapoint
