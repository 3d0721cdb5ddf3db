// Translation of the framework's file names (backslash separators) to the
// names the Linux file system takes.
#ifndef HW_SRC_NATIVEPATH_H
#define HW_SRC_NATIVEPATH_H

#include <string>

namespace zel::hw {

// The name with every '\' replaced by '/'.
inline std::string toNativePath(const std::string& name)
{
    std::string native(name);
    for (char& c : native) {
        if (c == '\\') {
            c = '/';
        }
    }
    return native;
}

} // namespace zel::hw

#endif
