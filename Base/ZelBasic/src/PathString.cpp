/*
 * Keeps a path as a byte string, converting ZelStringUC input to UTF-8, and joins paths with a
 * backslash.
 */
#include "ZelBasic/PathString.h"

#include "ZelBasic/ZelStringUC.h"

PathString::PathString(const ZelString& path) : m_path(path.c_str()) {}

PathString::PathString(const ZelStringUC& path)
{
    ZelString utf8;
    path.toUtf8(utf8);
    m_path = utf8.c_str();
}

ZelString PathString::toZelString() const
{
    return ZelString(m_path.c_str());
}

PathString PathString::join(const PathString& left, const PathString& right)
{
    PathString result(left);
    // An empty left side gets no separator, so the result is just the right side; a trailing
    // backslash is not doubled.
    if (!result.m_path.empty() && result.m_path.back() != '\\') {
        result.m_path.push_back('\\');
    }
    result.m_path += right.m_path;
    return result;
}
