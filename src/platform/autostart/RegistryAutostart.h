#pragma once

#include <QString>
#include <memory>
#include <string>

#include "platform/Autostart.h"
#include "platform/autostart/Registry.h"

namespace platform {

// The string value "frund.exe" under HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Run:
// on, the executable's full path in double quotes, so that a path with spaces cannot start another
// program; off, "unactive", which names none. The value is never deleted. Each level of the key is opened,
// or created, one by one with full access; one that cannot be is passed over and the next is looked for
// below the last that did open. Where the machine's key or value cannot be written, the same value goes
// under HKEY_CURRENT_USER's key of the same path. Failures, when neither can be written, are the
// machine's: the key Run cannot be opened or created → kCannotCreatePlace; the value cannot be set →
// kCannotWriteSetting.
class RegistryAutostart : public Autostart {
public:
    explicit RegistryAutostart(const QString& exePath,
                               std::unique_ptr<Registry> registry = std::make_unique<Registry>());

    void enable() override;
    void disable() override;

private:
    void write(const std::wstring& data);
    // The value under the hive's Run key; the failure's text, or nullptr once it is written.
    const char* writeBelow(HKEY hive, const std::wstring& data);

    std::wstring quotedPath_;
    std::unique_ptr<Registry> registry_;
};

}  // namespace platform
