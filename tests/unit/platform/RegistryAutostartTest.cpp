#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/autostart/RegistryAutostart.h"

namespace {

using platform::AutostartError;
using platform::Registry;
using platform::RegistryAutostart;

constexpr const wchar_t* kScratch = L"Software\\FrundRegistryAutostartTest";
constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The registry with calls failing as they fail for a user without the right to write: one level of the key
// path that cannot be opened or created, or the value that cannot be set, in either hive; or, as for a
// standard user, every key or the value below HKEY_LOCAL_MACHINE. Counts the keys left open.
struct Refusals {
    std::wstring key = {};
    bool value = false;
    bool machineKeys = false;
    bool machineValue = false;
};

class FailingRegistry : public Registry {
public:
    explicit FailingRegistry(Refusals refusals, int* open = nullptr)
        : refusals_(std::move(refusals)), open_(open) {}

    HKEY openOrCreate(HKEY parent, const wchar_t* name) override {
        const bool belowMachine = parent == HKEY_LOCAL_MACHINE || machineKeys_.count(parent) != 0;
        if (name == refusals_.key || (belowMachine && refusals_.machineKeys)) {
            return nullptr;
        }
        HKEY key = Registry::openOrCreate(parent, name);
        if (key != nullptr && open_ != nullptr) {
            ++*open_;
        }
        if (key != nullptr && belowMachine) {
            machineKeys_.insert(key);
        }
        return key;
    }
    bool setString(HKEY key, const wchar_t* name, const std::wstring& data) override {
        const bool refused = refusals_.value || (refusals_.machineValue && machineKeys_.count(key) != 0);
        return !refused && Registry::setString(key, name, data);
    }
    void close(HKEY key) override {
        if (open_ != nullptr) {
            --*open_;
        }
        machineKeys_.erase(key);
        Registry::close(key);
    }

private:
    Refusals refusals_;
    int* open_;
    std::set<HKEY> machineKeys_;
};

struct Value {
    DWORD type;
    std::wstring data;
};

// While a test runs, HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER stand for empty keys of the test's own in the
// user's hive: the tests need no right to write to the machine's hive and leave nothing in either.
class RegistryAutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
        for (auto [hive, name] : {std::pair{&machine_, L"machine"}, std::pair{&user_, L"user"}}) {
            const std::wstring path = std::wstring(kScratch) + L"\\" + name;
            ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                      KEY_ALL_ACCESS, nullptr, hive, nullptr),
                      ERROR_SUCCESS);
        }
        ASSERT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_), ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, user_), ERROR_SUCCESS);
    }
    void TearDown() override {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegCloseKey(machine_);
        RegCloseKey(user_);
        RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
    }

    // The value "frund.exe" of the key at path below a stand-in hive; none when it is not there.
    static std::optional<Value> valueIn(HKEY hive, const wchar_t* path = kRun) {
        DWORD type = 0;
        DWORD bytes = 0;
        if (RegGetValueW(hive, path, L"frund.exe", RRF_RT_ANY, &type, nullptr, &bytes) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        std::wstring data(bytes / sizeof(wchar_t), L'\0');
        if (RegGetValueW(hive, path, L"frund.exe", RRF_RT_ANY, &type, data.data(), &bytes) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        data.resize(wcsnlen(data.c_str(), data.size()));
        return Value{type, data};
    }
    std::optional<Value> value(const wchar_t* path = kRun) const { return valueIn(machine_, path); }
    std::optional<Value> userValue() const { return valueIn(user_); }

    HKEY machine_ = nullptr;
    HKEY user_ = nullptr;
};

TEST_F(RegistryAutostartTest, OnWritesTheQuotedPathAndOffWritesUnactiveOverIt) {
    for (const QString& path : {QStringLiteral("C:\\Program Files\\Frund\\frund.exe"),
                                QStringLiteral("C:\\Игры\\Фрундик & Co\\frund.exe")}) {
        SCOPED_TRACE(path.toStdString());
        RegistryAutostart autostart(path);

        autostart.enable();
        const std::optional<Value> on = value();
        ASSERT_TRUE(on.has_value());
        EXPECT_EQ(on->type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(on->data, L"\"" + path.toStdWString() + L"\"");

        autostart.disable();
        const std::optional<Value> off = value();
        ASSERT_TRUE(off.has_value());
        EXPECT_EQ(off->type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(off->data, L"unactive");
    }
}

TEST_F(RegistryAutostartTest, OffWithoutOnCreatesEveryMissingKeyAndTheValue) {
    ASSERT_FALSE(value().has_value());

    RegistryAutostart(QStringLiteral("C:\\frund.exe")).disable();

    const std::optional<Value> off = value();
    ASSERT_TRUE(off.has_value());
    EXPECT_EQ(off->data, L"unactive");
}

// A level that cannot be opened is passed over: the next is looked for below the last that did open, or
// directly below the hive.
TEST_F(RegistryAutostartTest, ALevelThatCannotBeOpenedIsPassedOver) {
    const struct {
        const wchar_t* failing;
        const wchar_t* runPath;
    } cases[] = {
        {L"Software", L"Microsoft\\Windows\\CurrentVersion\\Run"},
        {L"Microsoft", L"Software\\Windows\\CurrentVersion\\Run"},
        {L"CurrentVersion", L"Software\\Microsoft\\Windows\\Run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.failing, c.failing + wcslen(c.failing)));
        RegistryAutostart autostart(QStringLiteral("C:\\frund.exe"),
                                    std::make_unique<FailingRegistry>(Refusals{c.failing}));

        autostart.enable();

        const std::optional<Value> on = value(c.runPath);
        ASSERT_TRUE(on.has_value());
        EXPECT_EQ(on->data, L"\"C:\\frund.exe\"");
    }
}

// A standard user's autostart: where the machine's key cannot be opened or created, or its value cannot
// be set, the same value goes under the user's Run key.
TEST_F(RegistryAutostartTest, WhereTheMachinesKeyCannotBeWrittenTheUsersRunKeyHoldsTheValue) {
    const struct {
        const char* refused;
        Refusals refusals;
    } cases[] = {
        {"the machine's keys", Refusals{.machineKeys = true}},
        {"the machine's value", Refusals{.machineValue = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        RegistryAutostart autostart(QStringLiteral("C:\\Users\\Вася\\Фрундик\\frund.exe"),
                                    std::make_unique<FailingRegistry>(c.refusals));

        autostart.enable();
        const std::optional<Value> on = userValue();
        ASSERT_TRUE(on.has_value());
        EXPECT_EQ(on->type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(on->data, L"\"C:\\Users\\Вася\\Фрундик\\frund.exe\"");

        autostart.disable();
        const std::optional<Value> off = userValue();
        ASSERT_TRUE(off.has_value());
        EXPECT_EQ(off->data, L"unactive");
        EXPECT_FALSE(value().has_value()) << "a value under the machine's key";
    }
}

// A machine's key that can be written takes the value, and the user's is left alone.
TEST_F(RegistryAutostartTest, TheUsersRunKeyIsLeftAloneWhereTheMachinesCanBeWritten) {
    RegistryAutostart(QStringLiteral("C:\\frund.exe")).enable();

    EXPECT_TRUE(value().has_value());
    EXPECT_FALSE(userValue().has_value());
}

// Failures in both hives stop the command with the text of the machine's failure and leave no key open; a
// key Run that cannot be created leaves nothing written.
TEST_F(RegistryAutostartTest, AKeyOrValueThatCannotBeWrittenInEitherHiveIsReportedInItsWords) {
    const struct {
        Refusals refusals;
        const char* text;
    } cases[] = {
        {Refusals{.key = L"Run"}, "Failed to create key Run"},
        {Refusals{.value = true}, "Failed to set data for 'frund.exe'"},
        {Refusals{.value = true, .machineKeys = true}, "Failed to create key Run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (const bool on : {true, false}) {
            int open = 0;
            RegistryAutostart autostart(QStringLiteral("C:\\frund.exe"),
                                        std::make_unique<FailingRegistry>(c.refusals, &open));
            try {
                on ? autostart.enable() : autostart.disable();
                ADD_FAILURE() << "no error";
            } catch (const AutostartError& error) {
                EXPECT_STREQ(error.what(), c.text);
            }
            EXPECT_EQ(open, 0) << "keys left open";
            EXPECT_FALSE(value().has_value());
            EXPECT_FALSE(userValue().has_value());
        }
    }
}

}  // namespace
