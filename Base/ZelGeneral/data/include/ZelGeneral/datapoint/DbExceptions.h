// The failures of database datapoints (namespace zel::datapoint), thrown by
// value; each carries a copy of the datapoint's DbDatapointConfig. Their
// texts, after "File(line):":
//
//     DbNoAccessException         " Error while trying to access database table item with id 7 (Name),
//                                  index 0 on unit number 1: No data base access"
//     DbTimeoutException          ... ": Data base access timeout"
//     DbUnexpectedErrorException  ... ": Unexpected data base error (code 3)"
//     DbWrongVectorSizeException  " Error while trying to access database table item with id 7 (Name):
//                                  Wrong vector size 2 (expected size = 3)"
//
// (each one line; the name is the configuration's, empty parentheses for
// none). DbBaseException is the common base; DataBaseErrorTranslator.h
// turns database result codes into them.
#ifndef ZELGENERAL_DATAPOINT_DBEXCEPTIONS_H
#define ZELGENERAL_DATAPOINT_DBEXCEPTIONS_H

#include <cstdint>
#include <string>

#include "ZelGeneral/datapoint/DatapointException.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace zel::datapoint {

class DbBaseException : public DatapointException {
public:
    // The reason is a static text, kept as a pointer (null counts as empty).
    DbBaseException(const char* file, std::int32_t line, const DbDatapointConfig& config, const char* reason);
    DbBaseException(const DbBaseException& other) = default;
    ~DbBaseException() override;
    void describe(std::string& out) const override;

    const DbDatapointConfig& getConfig() const { return m_config; }
    const char* getReason() const { return m_reason; }

protected:
    // " Error while trying to access database table item with id <id> (<name>)".
    void describeItem(std::string& out) const;

private:
    DbDatapointConfig m_config;
    const char* m_reason;
};

class DbNoAccessException : public DbBaseException {
public:
    DbNoAccessException(const char* file, std::int32_t line, const DbDatapointConfig& config);
    DbNoAccessException(const DbNoAccessException& other) = default;
    ~DbNoAccessException() override;
};

class DbTimeoutException : public DbBaseException {
public:
    DbTimeoutException(const char* file, std::int32_t line, const DbDatapointConfig& config);
    DbTimeoutException(const DbTimeoutException& other) = default;
    ~DbTimeoutException() override;
};

class DbUnexpectedErrorException : public DbBaseException {
public:
    DbUnexpectedErrorException(const char* file, std::int32_t line, const DbDatapointConfig& config,
                               std::int32_t code);
    DbUnexpectedErrorException(const DbUnexpectedErrorException& other) = default;
    ~DbUnexpectedErrorException() override;
    void describe(std::string& out) const override;

    std::int32_t getCode() const { return m_code; }

private:
    std::int32_t m_code;
};

class DbWrongVectorSizeException : public DbBaseException {
public:
    DbWrongVectorSizeException(const char* file, std::int32_t line, const DbDatapointConfig& config,
                               std::int32_t actualSize, std::int32_t expectedSize);
    DbWrongVectorSizeException(const DbWrongVectorSizeException& other) = default;
    ~DbWrongVectorSizeException() override;
    void describe(std::string& out) const override;

    std::int32_t getActualSize() const { return m_actualSize; }
    std::int32_t getExpectedSize() const { return m_expectedSize; }

private:
    std::int32_t m_actualSize;
    std::int32_t m_expectedSize;
};

} // namespace zel::datapoint

#endif
