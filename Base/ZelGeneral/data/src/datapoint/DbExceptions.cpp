/*
 * Builds the messages for failed database access to a datapoint. The constructors keep the config
 * and a reason, and describe puts the text together when it is asked for. Derived classes either
 * add to the full text of DbBaseException or start from the shorter describeItem and write their
 * own ending.
 */
#include "ZelGeneral/datapoint/DbExceptions.h"

namespace zel::datapoint {

// BaseException is a virtual base, so the most derived class constructs it. That is why each
// exception here names it in its own initializer list. A null reason becomes an empty text,
// because a std::string must not be built from null.
DbBaseException::DbBaseException(const char* file, std::int32_t line, const DbDatapointConfig& config,
                                 const char* reason)
    : zel::exception::BaseException(file, line, ""),
      DatapointException(file, line, config.getKey()),
      m_config(config),
      m_reason(reason != nullptr ? reason : "")
{
}

DbBaseException::~DbBaseException() = default;

// Shared first part of the text. It stops before index and unit, so that a derived class can leave
// them out.
void DbBaseException::describeItem(std::string& out) const
{
    DatapointException::describe(out);
    out.append(" Error while trying to access database table item with id ");
    out.append(std::to_string(m_config.getDataBaseIdent().id));
    out.append(" (");
    out.append(m_config.getName().c_str());
    out.append(")");
}

// For index 2 on unit 1 with the reason "No data base access" the text ends in ", index 2 on unit
// number 1: No data base access".
void DbBaseException::describe(std::string& out) const
{
    describeItem(out);
    out.append(", index ");
    out.append(std::to_string(m_config.getDataBaseIdent().index));
    out.append(" on unit number ");
    out.append(std::to_string(m_config.getDataBaseIdent().unit));
    out.append(": ");
    out.append(m_reason);
}

DbNoAccessException::DbNoAccessException(const char* file, std::int32_t line, const DbDatapointConfig& config)
    : zel::exception::BaseException(file, line, ""), DbBaseException(file, line, config, "No data base access")
{
}

DbNoAccessException::~DbNoAccessException() = default;

DbTimeoutException::DbTimeoutException(const char* file, std::int32_t line, const DbDatapointConfig& config)
    : zel::exception::BaseException(file, line, ""), DbBaseException(file, line, config, "Data base access timeout")
{
}

DbTimeoutException::~DbTimeoutException() = default;

DbUnexpectedErrorException::DbUnexpectedErrorException(const char* file, std::int32_t line,
                                                       const DbDatapointConfig& config, std::int32_t code)
    : zel::exception::BaseException(file, line, ""),
      DbBaseException(file, line, config, "Unexpected data base error"),
      m_code(code)
{
}

DbUnexpectedErrorException::~DbUnexpectedErrorException() = default;

// The code follows the complete base text, as in "Unexpected data base error (code 5)".
void DbUnexpectedErrorException::describe(std::string& out) const
{
    DbBaseException::describe(out);
    out.append(" (code ");
    out.append(std::to_string(m_code));
    out.append(")");
}

DbWrongVectorSizeException::DbWrongVectorSizeException(const char* file, std::int32_t line,
                                                       const DbDatapointConfig& config, std::int32_t actualSize,
                                                       std::int32_t expectedSize)
    : zel::exception::BaseException(file, line, ""),
      DbBaseException(file, line, config, ""),
      m_actualSize(actualSize),
      m_expectedSize(expectedSize)
{
}

DbWrongVectorSizeException::~DbWrongVectorSizeException() = default;

// Skips DbBaseException::describe, as the size concerns the vector and not one index, and the
// reason is empty. Sizes 3 and 4 give ": Wrong vector size 3 (expected size = 4)".
void DbWrongVectorSizeException::describe(std::string& out) const
{
    describeItem(out);
    out.append(": Wrong vector size ");
    out.append(std::to_string(m_actualSize));
    out.append(" (expected size = ");
    out.append(std::to_string(m_expectedSize));
    out.append(")");
}

} // namespace zel::datapoint
