// The transfer failures of the FBD service:
//   IoUploadException    " FBD message upload from IO ( <location %02d>, <node
//                        %03d> ) failed: <text>."
//   IoDownloadException  " FBD message ( <type %02d> ) download to IO (
//                        <location %02d>, <node %03d> ) failed."
// each after the throwing file and line.
#ifndef IOFBD_SERVICE_IOUPLOADEXCEPTION_H
#define IOFBD_SERVICE_IOUPLOADEXCEPTION_H

#include <cstdint>
#include <string>

#include "IoFbd/messages/FbdExceptions.h"
#include "IoFbd/messages/FbdIoAddress.h"

namespace zel::iofbd {

class IoUploadException : public FbdException {
public:
    IoUploadException(const char* file, std::int32_t line, const FbdIoAddress& address, const char* message);
    IoUploadException(const IoUploadException& other) = default;
    ~IoUploadException() override;
    void describe(std::string& out) const override;

    const FbdIoAddress& getAddress() const { return m_address; }

private:
    FbdIoAddress m_address;
    std::string m_text;
};

class IoDownloadException : public FbdException {
public:
    IoDownloadException(const char* file, std::int32_t line, std::int32_t messageType, const FbdIoAddress& address);
    IoDownloadException(const IoDownloadException& other) = default;
    ~IoDownloadException() override;
    void describe(std::string& out) const override;

    std::int32_t getMessageType() const { return m_messageType; }
    const FbdIoAddress& getAddress() const { return m_address; }

private:
    std::int32_t m_messageType;
    FbdIoAddress m_address;
};

} // namespace zel::iofbd

#endif
