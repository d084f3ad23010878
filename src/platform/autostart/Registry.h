#pragma once

#include <windows.h>

#include <string>

namespace platform {

// The system's registry, as the autostart uses it: one key at a time, with full access. A test derives
// from it to make one call fail, as it fails for a user without the right to write to the hive.
class Registry {
public:
    virtual ~Registry() = default;

    // The key name below parent, opened with full access and created if missing; nullptr when it can be
    // neither.
    virtual HKEY openOrCreate(HKEY parent, const wchar_t* name);
    // Sets the string value name of key to data; false when it cannot be set.
    virtual bool setString(HKEY key, const wchar_t* name, const std::wstring& data);
    virtual void close(HKEY key);
};

}  // namespace platform
