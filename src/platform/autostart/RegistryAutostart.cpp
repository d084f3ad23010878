/*
 * Stores the autostart setting as one string, trying the machine's hive first and the user's
 * second. Both enable() and disable() go through write(), which calls writeBelow() for each hive
 * and throws only when both fail. Every key opened on the way is held by a Key, so early returns
 * close them too.
 */
#include "platform/autostart/RegistryAutostart.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

// An open registry key, closed when it goes.
class Key {
public:
    Key(Registry& registry, HKEY handle) : registry_(&registry), handle_(handle) {}
    ~Key() {
        if (handle_ != nullptr) {
            registry_->close(handle_);
        }
    }
    // The source gives up its handle, so a key moved into the vector is closed once, not twice.
    Key(Key&& other) noexcept : registry_(other.registry_), handle_(std::exchange(other.handle_, nullptr)) {}
    Key& operator=(Key&&) = delete;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    HKEY handle() const { return handle_; }

private:
    Registry* registry_;
    HKEY handle_;
};

}  // namespace

RegistryAutostart::RegistryAutostart(const QString& exePath, std::unique_ptr<Registry> registry)
    : quotedPath_(L"\"" + exePath.toStdWString() + L"\""), registry_(std::move(registry)) {}

void RegistryAutostart::enable() {
    write(quotedPath_);
}

void RegistryAutostart::disable() {
    write(L"unactive");
}

void RegistryAutostart::write(const std::wstring& data) {
    // A standard user, and an administrator not started elevated, cannot write the machine's key; the
    // user's own Run key starts the program at that user's log-on.
    const char* machineFailure = writeBelow(HKEY_LOCAL_MACHINE, data);
    // The user's hive is touched only after the machine's has failed, and its own failure text is
    // dropped.
    if (machineFailure != nullptr && writeBelow(HKEY_CURRENT_USER, data) != nullptr) {
        throw AutostartError(machineFailure);
    }
}

const char* RegistryAutostart::writeBelow(HKEY hive, const std::wstring& data) {
    std::vector<Key> levels;
    levels.reserve(4);
    // A level that fails leaves this unchanged: if Windows cannot be opened, CurrentVersion is
    // sought below Microsoft.
    HKEY reached = hive;
    for (const wchar_t* level : {L"Software", L"Microsoft", L"Windows", L"CurrentVersion"}) {
        Key key(*registry_, registry_->openOrCreate(reached, level));
        if (key.handle() != nullptr) {
            reached = key.handle();
            levels.push_back(std::move(key));
        }
    }
    const Key run(*registry_, registry_->openOrCreate(reached, L"Run"));
    if (run.handle() == nullptr) {
        return kCannotCreatePlace;
    }
    if (!registry_->setString(run.handle(), L"frund.exe", data)) {
        return kCannotWriteSetting;
    }
    return nullptr;
}

}  // namespace platform
