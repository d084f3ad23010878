// frund.exe and its DLLs as the zip ships them, read through Windows' own calls, as the loader, Explorer and
// Task Manager read them: the manifest, the version information, the icon's sizes, and that every DLL
// and plugin loads from the zip's folder and the system's alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path zipFolder() {
    const char* folder = std::getenv("FRUND_ZIP_FOLDER");
    return folder != nullptr ? fs::path(folder) : fs::path();
}

fs::path executable() {
    return zipFolder() / "frund.exe";
}

std::string narrow(const std::wstring& text) {
    std::string bytes(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    bytes.pop_back();
    return bytes;
}

std::wstring lastError() {
    return L"error " + std::to_wstring(GetLastError());
}

class WindowsExecutableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(executable()))
            << "no " << executable() << ": FRUND_ZIP_FOLDER names the unpacked zip's folder";
    }
};

// The manifest, as the system makes the program's activation context from it.
class Manifest {
public:
    Manifest() {
        const std::wstring path = executable().wstring();
        ACTCTXW request{};
        request.cbSize = sizeof(request);
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = path.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(1);
        context_ = CreateActCtxW(&request);
    }
    ~Manifest() {
        if (valid()) {
            ReleaseActCtx(context_);
        }
    }
    Manifest(const Manifest&) = delete;
    Manifest& operator=(const Manifest&) = delete;

    bool valid() const { return context_ != INVALID_HANDLE_VALUE; }

    std::wstring setting(const wchar_t* nameSpace, const wchar_t* name) const {
        wchar_t value[64] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, context_, nameSpace, name, value, std::size(value), &written)) {
            return lastError();
        }
        return value;
    }

    ACTCTX_REQUESTED_RUN_LEVEL runLevel() const {
        ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
        QueryActCtxW(0, context_, nullptr, RunlevelInformationInActivationContext, &level, sizeof(level),
                     nullptr);
        return level.RunLevel;
    }

    // The systems named as supported. Windows 10 since 1903, and Wine, add the highest version tested to
    // each element (a 64-bit number, which aligns the list to 8 bytes), which the MinGW headers lack:
    // the size tells the two layouts apart.
    std::vector<GUID> supportedSystems() const {
        SIZE_T bytes = 0;
        QueryActCtxW(0, context_, nullptr, CompatibilityInformationInActivationContext, nullptr, 0, &bytes);
        std::vector<char> buffer(bytes);
        std::vector<GUID> systems;
        if (bytes < sizeof(DWORD) ||
            !QueryActCtxW(0, context_, nullptr, CompatibilityInformationInActivationContext, buffer.data(),
                          bytes, nullptr)) {
            return systems;
        }
        DWORD count = 0;
        std::memcpy(&count, buffer.data(), sizeof(count));
        const bool withVersion = bytes != sizeof(DWORD) + count * sizeof(COMPATIBILITY_CONTEXT_ELEMENT);
        const std::size_t first = withVersion ? 8 : sizeof(DWORD);
        const std::size_t stride = withVersion ? 32 : sizeof(COMPATIBILITY_CONTEXT_ELEMENT);
        for (DWORD i = 0; i < count && first + (i + 1) * stride <= bytes; ++i) {
            COMPATIBILITY_CONTEXT_ELEMENT element;
            std::memcpy(&element, buffer.data() + first + i * stride, sizeof(element));
            if (element.Type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) {
                systems.push_back(element.Id);
            }
        }
        return systems;
    }

    // Whether, within the context, comctl32.dll is the common controls' version 6, which draw themed.
    bool themedCommonControls() const {
        ULONG_PTR cookie = 0;
        if (!ActivateActCtx(context_, &cookie)) {
            return false;
        }
        ACTCTX_SECTION_KEYED_DATA data{};
        data.cbSize = sizeof(data);
        const bool redirected = FindActCtxSectionStringW(
            0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &data);
        DeactivateActCtx(0, cookie);
        return redirected;
    }

private:
    HANDLE context_;
};

TEST_F(WindowsExecutableTest, TheManifestAsksForThemedControlsPerMonitorScaleWindows10AndTheUsersRights) {
    const Manifest manifest;
    ASSERT_TRUE(manifest.valid()) << "the system refuses the manifest: " << narrow(lastError());

    EXPECT_TRUE(manifest.themedCommonControls()) << "no version 6 of the common controls";
    EXPECT_EQ(
        narrow(manifest.setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness")),
        "PerMonitorV2");
    EXPECT_EQ(manifest.runLevel(), ACTCTX_RUN_LEVEL_AS_INVOKER);
    // Windows 10's id, which Windows 11 shares.
    const GUID windows10 = {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
    const std::vector<GUID> systems = manifest.supportedSystems();
    EXPECT_EQ(systems.size(), 1u);
    EXPECT_TRUE(!systems.empty() && IsEqualGUID(systems.front(), windows10)) << "Windows 10 is not named";
}

// The version information as Explorer's details and Task Manager read it.
class VersionInfo {
public:
    VersionInfo() {
        const std::wstring path = executable().wstring();
        data_.resize(GetFileVersionInfoSizeW(path.c_str(), nullptr));
        if (data_.empty() ||
            !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data_.size()), data_.data())) {
            data_.clear();
        }
    }

    bool valid() const { return !data_.empty(); }

    // The string of that name in the version information's first language.
    std::string string(const std::wstring& name) const {
        struct Translation {
            WORD language;
            WORD codePage;
        };
        Translation* translation = nullptr;
        UINT bytes = 0;
        if (!VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation",
                            reinterpret_cast<void**>(&translation), &bytes) ||
            bytes < sizeof(Translation)) {
            return "no translation";
        }
        const std::wstring block =
            L"\\StringFileInfo\\" + hex(translation->language) + hex(translation->codePage);
        wchar_t* text = nullptr;
        if (!VerQueryValueW(data_.data(), (block + L"\\" + name).c_str(), reinterpret_cast<void**>(&text),
                            &bytes)) {
            return "none";
        }
        return narrow(text);
    }

    std::string fileVersion() const {
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT bytes = 0;
        if (!VerQueryValueW(data_.data(), L"\\", reinterpret_cast<void**>(&fixed), &bytes)) {
            return "none";
        }
        return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
               std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
               std::to_string(HIWORD(fixed->dwFileVersionLS));
    }

private:
    static std::wstring hex(WORD word) {
        std::wstring digits(4, L'0');
        for (int i = 3; i >= 0; --i, word >>= 4) {
            digits[i] = L"0123456789abcdef"[word & 0xf];
        }
        return digits;
    }

    std::vector<char> data_;
};

TEST_F(WindowsExecutableTest, TheVersionInformationNamesTheProgramItsReleaseAndItsAuthor) {
    const VersionInfo info;
    ASSERT_TRUE(info.valid()) << "no version information: " << narrow(lastError());

    const struct {
        const wchar_t* name;
        std::string value;
    } strings[] = {
        {L"ProductName", "Фрундик"},     {L"FileDescription", "Фрундик"}, {L"ProductVersion", FRUND_VERSION},
        {L"FileVersion", FRUND_VERSION}, {L"CompanyName", FRUND_AUTHOR},  {L"OriginalFilename", "frund.exe"},
    };
    for (const auto& s : strings) {
        EXPECT_EQ(info.string(s.name), s.value) << narrow(s.name);
    }
    EXPECT_EQ(info.fileVersion(), FRUND_VERSION);
}

// The icon group's images, as the shell picks one for each size it draws.
#pragma pack(push, 2)
struct IconEntry {
    BYTE width;  // 0 for 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
struct IconGroup {
    WORD reserved;
    WORD type;
    WORD count;
    IconEntry entries[1];
};
#pragma pack(pop)

struct Module {
    HMODULE handle;
    ~Module() { FreeLibrary(handle); }
};

TEST_F(WindowsExecutableTest, TheIconHoldsEverySizeTheShellDrawsEachWithAlpha) {
    const Module module{LoadLibraryExW(executable().wstring().c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
    ASSERT_NE(module.handle, nullptr) << narrow(lastError());
    HRSRC found = FindResourceW(module.handle, L"IDI_ICON1", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(found, nullptr) << "no icon group";
    const auto* group = static_cast<const IconGroup*>(LockResource(LoadResource(module.handle, found)));

    std::set<int> sizes;
    for (WORD i = 0; i < group->count; ++i) {
        const IconEntry& entry = group->entries[i];
        const int size = entry.width == 0 ? 256 : entry.width;
        sizes.insert(size);
        EXPECT_EQ(entry.bitsPerPixel, 32) << size << " px";
        // Each image makes an icon of its size, the 256 px one from its PNG too.
        HRSRC image =
            FindResourceW(module.handle, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));  // RT_ICON
        ASSERT_NE(image, nullptr) << size << " px";
        HICON icon = CreateIconFromResourceEx(
            static_cast<PBYTE>(LockResource(LoadResource(module.handle, image))),
            SizeofResource(module.handle, image), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
        EXPECT_NE(icon, nullptr) << size << " px does not make an icon";
        DestroyIcon(icon);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 256}));
}

// Every DLL of the zip loads with only the zip's folder and the system's to look in, so every DLL it
// imports is in one of them; then the plugins, which Qt loads by their folders once its own DLLs are in.
TEST_F(WindowsExecutableTest, EveryDllAndPluginLoadsFromTheZipAndTheSystemAlone) {
    std::vector<fs::path> dlls;
    for (const auto& entry : fs::directory_iterator(zipFolder())) {
        if (entry.path().extension() == ".dll") {
            dlls.push_back(entry.path());
        }
    }
    for (const char* plugin : {"platforms/qwindows.dll", "styles/qwindowsvistastyle.dll"}) {
        dlls.push_back(zipFolder() / plugin);
    }
    std::vector<HMODULE> loaded;
    for (const fs::path& dll : dlls) {
        ASSERT_TRUE(fs::is_regular_file(dll)) << "the zip holds no " << dll;
        HMODULE module = LoadLibraryExW(dll.wstring().c_str(), nullptr,
                                        LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
        EXPECT_NE(module, nullptr) << dll << " does not load: " << narrow(lastError());
        loaded.push_back(module);
    }
    for (HMODULE module : loaded) {
        FreeLibrary(module);
    }
}

}  // namespace
