// zel::login::IOperatorIdFile: what the access-level handler asks of the
// operator ID file: load and check it, its password, the level and the
// validity it grants on this machine now, its texts and its logged-in flag.
#ifndef BASE_LOGIN_IOPERATORIDFILE_H
#define BASE_LOGIN_IOPERATORIDFILE_H

#include <cstdint>

#include "ZelBasic/ZelDateTime.h"
#include "ZelBasic/ZelString.h"

namespace zel::login {

class IOperatorIdFile {
public:
    virtual ~IOperatorIdFile();
    // Reads the file again; true when it is present, parses and is sealed.
    virtual bool load() = 0;
    virtual bool save() = 0;
    virtual bool checkPassword(const ZelString& text) = 0;
    virtual void setPassword(const ZelString& text) = 0;
    // The level granted now; expired (may be null) tells whether an expired
    // grant was met while the file was not yet extended.
    virtual std::int32_t accessLevel(bool* expired, bool allowExtension) = 0;
    virtual ZelDateTime validThrough() = 0;
    virtual ZelString getId() const = 0;
    virtual ZelString getEmail() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void setLoggedIn(bool loggedIn) = 0;
    virtual bool isExtended() const = 0;
};

} // namespace zel::login

#endif
