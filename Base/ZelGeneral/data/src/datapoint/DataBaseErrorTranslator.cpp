#include "ZelGeneral/datapoint/DataBaseErrorTranslator.h"

#include "ZelGeneral/datapoint/DbExceptions.h"

namespace zel::datapoint {

namespace {

constexpr std::int32_t kDone = 0;
constexpr std::int32_t kWrongSize = 4;
constexpr std::int32_t kNoAccess = 5;
constexpr std::int32_t kTimeout = 6;

} // namespace

void DataBaseErrorTranslator::translate(std::int32_t code, const DbDatapointConfig& config)
{
    switch (code) {
    case kDone:
        return;
    case kNoAccess:
        throw DbNoAccessException(__FILE__, __LINE__, config);
    case kTimeout:
        throw DbTimeoutException(__FILE__, __LINE__, config);
    default:
        throw DbUnexpectedErrorException(__FILE__, __LINE__, config, code);
    }
}

void DataBaseErrorTranslator::translateVector(std::int32_t code, const DbDatapointConfig& config,
                                              std::int32_t actual, std::int32_t expected)
{
    if (code == kWrongSize) {
        throw DbWrongVectorSizeException(__FILE__, __LINE__, config, actual, expected);
    }
    translate(code, config);
}

} // namespace zel::datapoint
