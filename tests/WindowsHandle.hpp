#pragma once

#include <windows.h>

#include <utility>

// A Windows handle closed when it goes out of scope; none is held where it is
// null or the INVALID_HANDLE_VALUE that a failed CreateFile gives.
class Handle {
  public:
    explicit Handle(HANDLE handle = nullptr) : value(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&& other) noexcept : value(std::exchange(other.value, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        reset(std::exchange(other.value, nullptr));
        return *this;
    }
    ~Handle() { reset(); }

    [[nodiscard]] HANDLE get() const { return value; }
    [[nodiscard]] bool isOpen() const { return value != nullptr && value != INVALID_HANDLE_VALUE; }
    void reset(HANDLE handle = nullptr) {
        if (isOpen()) {
            CloseHandle(value);
        }
        value = handle;
    }

  private:
    HANDLE value;
};
