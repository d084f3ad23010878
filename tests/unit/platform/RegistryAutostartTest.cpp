#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "platform/autostart/RegistryAutostart.h"

namespace {

using platform::AutostartError;
using platform::Registry;
using platform::RegistryAutostart;

constexpr const wchar_t* kScratch = L"Software\\FrundRegistryAutostartTest";
constexpr const wchar_t* kRun = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The registry with one call failing, as it fails for a user without the right to write to the hive: one
// level of the key path that cannot be opened or created, or the value that cannot be set. Counts the keys
// left open.
class FailingRegistry : public Registry {
public:
    explicit FailingRegistry(std::wstring failingKey, bool failingSet = false, int* open = nullptr)
        : failingKey_(std::move(failingKey)), failingSet_(failingSet), open_(open) {}

    HKEY openOrCreate(HKEY parent, const wchar_t* name) override {
        if (name == failingKey_) {
            return nullptr;
        }
        HKEY key = Registry::openOrCreate(parent, name);
        if (key != nullptr && open_ != nullptr) {
            ++*open_;
        }
        return key;
    }
    bool setString(HKEY key, const wchar_t* name, const std::wstring& data) override {
        return !failingSet_ && Registry::setString(key, name, data);
    }
    void close(HKEY key) override {
        if (open_ != nullptr) {
            --*open_;
        }
        Registry::close(key);
    }

private:
    std::wstring failingKey_;
    bool failingSet_;
    int* open_;
};

struct Value {
    DWORD type;
    std::wstring data;
};

// While a test runs, HKEY_LOCAL_MACHINE stands for an empty key of the test's own in the user's hive:
// the tests need no right to write to the machine's hive and leave nothing in it.
class RegistryAutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kScratch, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &hive_, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, hive_), ERROR_SUCCESS);
    }
    void TearDown() override {
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(hive_);
        RegDeleteTreeW(HKEY_CURRENT_USER, kScratch);
    }

    // The value "frund.exe" of the key at path below the stand-in hive; none when it is not there.
    std::optional<Value> value(const wchar_t* path = kRun) const {
        DWORD type = 0;
        DWORD bytes = 0;
        if (RegGetValueW(hive_, path, L"frund.exe", RRF_RT_ANY, &type, nullptr, &bytes) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        std::wstring data(bytes / sizeof(wchar_t), L'\0');
        if (RegGetValueW(hive_, path, L"frund.exe", RRF_RT_ANY, &type, data.data(), &bytes) !=
            ERROR_SUCCESS) {
            return std::nullopt;
        }
        data.resize(wcsnlen(data.c_str(), data.size()));
        return Value{type, data};
    }

    HKEY hive_ = nullptr;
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
                                    std::make_unique<FailingRegistry>(c.failing));

        autostart.enable();

        const std::optional<Value> on = value(c.runPath);
        ASSERT_TRUE(on.has_value());
        EXPECT_EQ(on->data, L"\"C:\\frund.exe\"");
    }
}

// Both failures stop the command with the text of the error report and leave no key open; a key Run that
// cannot be created leaves nothing written.
TEST_F(RegistryAutostartTest, AKeyOrValueThatCannotBeWrittenIsReportedInItsWords) {
    const struct {
        const wchar_t* failingKey;
        bool failingSet;
        const char* text;
    } cases[] = {
        {L"Run", false, "Failed to create key Run"},
        {L"", true, "Failed to set data for 'frund.exe'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (const bool on : {true, false}) {
            int open = 0;
            RegistryAutostart autostart(QStringLiteral("C:\\frund.exe"),
                                        std::make_unique<FailingRegistry>(c.failingKey, c.failingSet, &open));
            try {
                on ? autostart.enable() : autostart.disable();
                ADD_FAILURE() << "no error";
            } catch (const AutostartError& error) {
                EXPECT_STREQ(error.what(), c.text);
            }
            EXPECT_EQ(open, 0) << "keys left open";
            EXPECT_FALSE(value().has_value());
        }
    }
}

}  // namespace
