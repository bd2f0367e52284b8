#pragma once

#include <QString>

#include <utility>
#include <variant>

// A failed file-system call: the errno it gave, the path it was about and the
// system's text for it. Turned into a FailureReason or a FolderAccess by the one
// function of each that owns that mapping.
struct FsError
{
    int code = 0;
    QString path;
    QString message;

    [[nodiscard]] static FsError fromErrno(int code, const QString &path);

    friend bool operator==(const FsError &, const FsError &) = default;
};

// A value or the FsError that prevented it (std::expected is C++23).
template<typename T>
class FsResult
{
public:
    FsResult(T value) : m_value(std::move(value)) {}
    FsResult(FsError error) : m_value(std::move(error)) {}

    [[nodiscard]] bool has_value() const { return m_value.index() == 0; }
    explicit operator bool() const { return has_value(); }
    [[nodiscard]] const T &value() const { return std::get<0>(m_value); }
    [[nodiscard]] T &value() { return std::get<0>(m_value); }
    [[nodiscard]] const T &operator*() const { return value(); }
    [[nodiscard]] const T *operator->() const { return &value(); }
    [[nodiscard]] const FsError &error() const { return std::get<1>(m_value); }

private:
    std::variant<T, FsError> m_value;
};

// For operations without a value: std::monostate on success.
using FsStatus = FsResult<std::monostate>;
inline FsStatus fsOk() { return std::monostate{}; }
