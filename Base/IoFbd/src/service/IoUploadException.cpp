/*
 * Builds the texts of failed FBD transfers: each exception keeps the address and its detail, and
 * describe() appends them to what the base class has written.
 */
#include "IoFbd/service/IoUploadException.h"

#include <cstdio>

namespace zel::iofbd {

IoUploadException::IoUploadException(const char* file, std::int32_t line, const FbdIoAddress& address,
                                     const char* message)
    : zel::exception::BaseException(file, line, "Fbd exception"),
      FbdException(file, line, ""),
      m_address(address),
      m_text(message != nullptr ? message : "")
{
}

IoUploadException::~IoUploadException() = default;

void IoUploadException::describe(std::string& out) const
{
    FbdException::describe(out);
    char text[80];
    // Location 2 and node 20 appear as "( 02, 020 )". Only this part goes through the fixed
    // buffer; the free text is appended separately and so is not cut to its size.
    std::snprintf(text, sizeof text, " FBD message upload from IO ( %02d, %03d ) failed: ",
                  static_cast<int>(m_address.location), static_cast<int>(m_address.node));
    out.append(text);
    out.append(m_text);
    out.append(".");
}

IoDownloadException::IoDownloadException(const char* file, std::int32_t line, std::int32_t messageType,
                                         const FbdIoAddress& address)
    : zel::exception::BaseException(file, line, "Fbd exception"),
      FbdException(file, line, ""),
      m_messageType(messageType),
      m_address(address)
{
}

IoDownloadException::~IoDownloadException() = default;

void IoDownloadException::describe(std::string& out) const
{
    FbdException::describe(out);
    char text[100];
    // The casts give the variadic call the int that %d needs. Type 7 for location 2, node 20 reads
    // "( 07 ) download to IO ( 02, 020 )".
    std::snprintf(text, sizeof text, " FBD message ( %02d ) download to IO ( %02d, %03d ) failed.",
                  static_cast<int>(m_messageType), static_cast<int>(m_address.location),
                  static_cast<int>(m_address.node));
    out.append(text);
}

} // namespace zel::iofbd
