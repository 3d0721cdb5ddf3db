// ISQLStmt: one SQL statement of a connection with typed binding of its
// parameters and typed reading of its result columns. An empty optional
// stands for SQL NULL.
//
// Calling order: prepare once; then per execution the binds, step until it
// answers kDone (reading the columns after each kRow), and reset before the
// next execution. Destroying the statement finalizes it.
//
// Nothing is reported or thrown: prepare and step answer kOk, kCorrupt (the
// database file is damaged; ISQL::reopen recreates it), kRow, kDone or
// kFailed, and the binds answer the connection's result codes.
#ifndef ZELGENERAL_DATASTORAGE_ISQLSTMT_H
#define ZELGENERAL_DATASTORAGE_ISQLSTMT_H

#include <cstdint>
#include <optional>
#include <string>

#include "ZelGeneral/datastorage/ISQL.h"

namespace zel::datastorage {

class ISQLStmt {
public:
    static constexpr int kOk = 0;
    static constexpr int kCorrupt = 11;
    static constexpr int kRow = 100;
    static constexpr int kDone = 101;
    static constexpr int kFailed = -1;

    virtual ~ISQLStmt();

    virtual int prepare() = 0;
    // The connection's result code unchanged.
    virtual int reset() = 0;
    virtual int step() = 0;

    // Positions count from 1.
    virtual int bind(int position, const std::optional<std::uint8_t>& value) = 0;
    virtual int bind(int position, std::uint8_t value) = 0;
    virtual int bind(int position, const std::optional<bool>& value) = 0;
    virtual int bind(int position, bool value) = 0;
    virtual int bind(int position, const std::optional<ByteVector>& value) = 0;
    virtual int bind(int position, const ByteVector& value) = 0;
    virtual int bind(int position, const std::optional<std::string>& value) = 0;
    virtual int bind(int position, const std::string& value) = 0;
    virtual int bind(int position, const std::optional<std::int64_t>& value) = 0;
    virtual int bind(int position, std::int64_t value) = 0;
    virtual int bind(int position, const std::optional<std::int32_t>& value) = 0;
    virtual int bind(int position, std::int32_t value) = 0;
    virtual int bind(int position, double value) = 0;
    // A text literal binds as text (never as a bool).
    int bind(int position, const char* value) { return bind(position, std::string(value != nullptr ? value : "")); }

    // The first result column of exactly that name; -1 when none.
    virtual int getColumnIndex(const std::string& name) = 0;

    // Columns count from 0. An optional is emptied for a NULL column; the
    // plain forms read NULL as 0, false or an empty value. 8-bit values are
    // the column's integer cut to 8 bits.
    virtual void get(int column, std::optional<std::uint8_t>& out) = 0;
    virtual void get(int column, std::uint8_t& out) = 0;
    virtual void get(int column, std::optional<bool>& out) = 0;
    virtual void get(int column, bool& out) = 0;
    virtual void get(int column, std::optional<ByteVector>& out) = 0;
    virtual void get(int column, ByteVector& out) = 0;
    virtual void get(int column, std::optional<std::int64_t>& out) = 0;
    virtual void get(int column, std::optional<std::string>& out) = 0;
    virtual void get(int column, std::string& out) = 0;
    virtual void get(int column, double& out) = 0;
    virtual void get(int column, std::int64_t& out) = 0;
    virtual void get(int column, std::optional<std::int32_t>& out) = 0;
    virtual void get(int column, std::int32_t& out) = 0;
};

} // namespace zel::datastorage

#endif
