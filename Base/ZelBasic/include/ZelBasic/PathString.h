// PathString: a file path put together from the framework's strings and
// joined with backslashes, as the log writers and exporters build their file
// names.
//
//     PathString::join(PathString(std::string("C:\\LOG")), PathString(std::string("a.db")))
//         -> "C:\LOG\a.db"
#ifndef ZELBASIC_PATHSTRING_H
#define ZELBASIC_PATHSTRING_H

#include <string>

#include "ZelBasic/ZelString.h"

class ZelStringUC;

class PathString {
public:
    PathString() = default;
    explicit PathString(const std::string& path) : m_path(path) {}
    explicit PathString(const ZelString& path);
    // Encoded as UTF-8.
    explicit PathString(const ZelStringUC& path);

    const std::string& getPath() const { return m_path; }
    ZelString toZelString() const;
    bool isEmpty() const { return m_path.empty(); }

    // left, a backslash unless left is empty or already ends with one, and
    // right.
    static PathString join(const PathString& left, const PathString& right);

private:
    std::string m_path;
};

inline bool operator==(const PathString& a, const PathString& b)
{
    return a.getPath() == b.getPath();
}
inline bool operator!=(const PathString& a, const PathString& b)
{
    return !(a == b);
}

#endif
