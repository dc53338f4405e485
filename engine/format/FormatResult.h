#pragma once
// FormatResult<T>: the outcome of an engine/format operation that can fail on bad input.
// It holds either a value or a one-line error message; it never throws, so game code can
// test it and log the message ("Error loading file. ..." + Error()) without a try block.

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <typename T>
class FormatResult {
public:
    static FormatResult Ok(T value) { return FormatResult(std::move(value), {}); }
    static FormatResult Fail(std::string message) { return FormatResult(std::nullopt, std::move(message)); }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }

    // Only valid when IsOk().
    const T& Value() const& { return *value_; }
    T&& Value() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    const T& operator*() const& { return *value_; }

    // Empty when IsOk().
    const std::string& Error() const { return error_; }

private:
    FormatResult(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
