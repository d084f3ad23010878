/*
 * Wraps the registry calls that autostart needs, turning their status codes into a null handle or
 * false.
 */
#include "platform/autostart/Registry.h"

namespace platform {

HKEY Registry::openOrCreate(HKEY parent, const wchar_t* name) {
    HKEY key = nullptr;
    // An existing key is opened with its values kept, and which of the two happened is not
    // reported. The caller closes the returned key.
    if (RegCreateKeyExW(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return nullptr;
    }
    return key;
}

bool Registry::setString(HKEY key, const wchar_t* name, const std::wstring& data) {
    // REG_SZ is stored with its terminating zero.
    const auto bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()), bytes) ==
           ERROR_SUCCESS;
}

void Registry::close(HKEY key) {
    RegCloseKey(key);
}

}  // namespace platform
