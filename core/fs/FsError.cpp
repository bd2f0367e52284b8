/*
 * Pairs an errno with strerror's text, decoded from the locale's encoding.
 */
#include "FsError.h"

#include <cstring>

FsError FsError::fromErrno(int code, const QString &path)
{
    return FsError{.code = code, .path = path, .message = QString::fromLocal8Bit(::strerror(code))};
}
