// Reading a token that must consist of decimal digits only.
#ifndef ZELBASIC_SRC_DECIMALTOKEN_H
#define ZELBASIC_SRC_DECIMALTOKEN_H

#include "ZelBasic/ZelString.h"

namespace zel::detail {

// True with the value when the token is one or more decimal digits.
inline bool readDecimalToken(const ZelString& token, long& value)
{
    const char* text = token.c_str();
    if (*text == '\0') {
        return false;
    }
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
    }
    return token.toLong(&value, 10);
}

} // namespace zel::detail

#endif
