/*
 * Writes the autostart value in the registry. Enabling and disabling both end in the same write,
 * which walks down to the Run key, sets the string there and throws AutostartError if either step
 * fails; only the data differs.
 */
#include "platform/autostart/RegistryAutostart.h"

#include <windows.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

// An open registry key, closed when it goes.
class Key {
public:
    Key() = default;
    explicit Key(HKEY handle) : handle_(handle) {}
    ~Key() {
        if (handle_ != nullptr) {
            RegCloseKey(handle_);
        }
    }
    // The source is left with null, so its destructor closes nothing and the handle is closed just
    // once.
    Key(Key&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Key& operator=(Key&&) = delete;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    HKEY handle() const { return handle_; }

private:
    HKEY handle_ = nullptr;
};

// The key name below parent, opened with full access and created if missing; none when it cannot be.
Key openOrCreate(HKEY parent, const wchar_t* name) {
    HKEY handle = nullptr;
    if (RegCreateKeyExW(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &handle,
                        nullptr) != ERROR_SUCCESS) {
        return Key();
    }
    return Key(handle);
}

}  // namespace

RegistryAutostart::RegistryAutostart(const QString& exePath)
    : quotedPath_(L"\"" + exePath.toStdWString() + L"\"") {}

void RegistryAutostart::enable() {
    write(quotedPath_);
}

void RegistryAutostart::disable() {
    write(L"unactive");
}

void RegistryAutostart::write(const std::wstring& data) {
    // Keeps the opened keys alive until the value is written, since reached is only a borrowed
    // handle. The predefined root is never put in a Key, so it is not closed.
    std::vector<Key> levels;
    levels.reserve(4);
    HKEY reached = HKEY_LOCAL_MACHINE;
    for (const wchar_t* level : {L"Software", L"Microsoft", L"Windows", L"CurrentVersion"}) {
        Key key = openOrCreate(reached, level);
        // On failure reached stays put: if Windows cannot be opened, CurrentVersion is opened or
        // created directly under Microsoft.
        if (key.handle() != nullptr) {
            reached = key.handle();
            levels.push_back(std::move(key));
        }
    }
    const Key run = openOrCreate(reached, L"Run");
    if (run.handle() == nullptr) {
        throw AutostartError(kCannotCreatePlace);
    }
    // REG_SZ is stored with its terminating zero.
    const auto bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
    if (RegSetValueExW(run.handle(), L"frund.exe", 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       bytes) != ERROR_SUCCESS) {
        throw AutostartError(kCannotWriteSetting);
    }
}

}  // namespace platform
