// The failures of datapoints (namespace zel::datapoint), thrown by value:
//
//     DatapointException        the root; carries the datapoint's key and
//                               adds no text
//     WrongVectorSizeException  a vector of another size offered to an
//                               in-memory vector datapoint:
//                               "File(line): Bad vector size 3 (expected size = 4)."
//
// The database datapoints' failures derive from DatapointException too
// (DbExceptions.h), so catching DatapointException catches every datapoint
// failure but NotSupportedConfigException.
#ifndef ZELGENERAL_DATAPOINT_DATAPOINTEXCEPTION_H
#define ZELGENERAL_DATAPOINT_DATAPOINTEXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"
#include "ZelGeneral/datapoint/DatapointKey.h"

namespace zel::datapoint {

class DatapointException : public virtual std::exception, public virtual zel::exception::BaseException {
public:
    DatapointException(const char* file, std::int32_t line, const DatapointKey& key);
    DatapointException(const DatapointException& other) = default;
    ~DatapointException() override;
    void describe(std::string& out) const override;

    const DatapointKey& getKey() const { return m_key; }

private:
    DatapointKey m_key;
};

class WrongVectorSizeException : public DatapointException {
public:
    WrongVectorSizeException(const char* file, std::int32_t line, const DatapointKey& key,
                             std::int32_t offeredSize, std::int32_t expectedSize);
    WrongVectorSizeException(const WrongVectorSizeException& other) = default;
    ~WrongVectorSizeException() override;
    void describe(std::string& out) const override;

    std::int32_t getOfferedSize() const { return m_offeredSize; }
    std::int32_t getExpectedSize() const { return m_expectedSize; }

private:
    std::int32_t m_offeredSize;
    std::int32_t m_expectedSize;
};

} // namespace zel::datapoint

#endif
