#include <gio/gdesktopappinfo.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FakeApplication.h"
#include "FakeDialogs.h"
#include "VirtualClock.h"
#include "platform/Dispatcher.h"
#include "platform/autostart/DesktopEntryAutostart.h"

namespace {

// What a session's autostart reads from an entry, as GLib's key-file and shell parsers see it.
struct ReadEntry {
    std::string type, name;
    std::vector<std::string> argv;  // the Exec key once its field codes are expanded
    bool hidden = false;
};

// Field codes as the Desktop Entry rules give them: "%%" is a percent sign, and every other code expands to
// nothing here, since the session passes the program no files or URLs.
std::string expandFieldCodes(const std::string& exec) {
    std::string out;
    // The second ++i takes the character after a '%' whether or not it is kept, so "a%fb%%c"
    // becomes "ab%c". A lone '%' at the very end is dropped.
    for (std::size_t i = 0; i < exec.size(); ++i) {
        if (exec[i] != '%') {
            out += exec[i];
        } else if (++i < exec.size() && exec[i] == '%') {
            out += '%';
        }
    }
    return out;
}

// Returns the value with the key file's own escapes already undone. A missing key records a
// failure without stopping the test and yields an empty string, so the caller still gets to free
// its key file.
std::string keyString(GKeyFile* file, const char* key) {
    GError* error = nullptr;
    gchar* value = g_key_file_get_string(file, G_KEY_FILE_DESKTOP_GROUP, key, &error);
    if (value == nullptr) {
        ADD_FAILURE() << "no " << key << ": " << error->message;
        g_error_free(error);
        return {};
    }
    std::string text(value);
    g_free(value);
    return text;
}

// Gives nullopt only when the file cannot be loaded. A missing key or an Exec that does not parse
// fails the test too, but the entry comes back with what was read.
std::optional<ReadEntry> readEntry(const QString& path) {
    GKeyFile* file = g_key_file_new();
    GError* error = nullptr;
    if (!g_key_file_load_from_file(file, QFile::encodeName(path).constData(), G_KEY_FILE_NONE, &error)) {
        ADD_FAILURE() << "GLib cannot read " << path.toStdString() << ": " << error->message;
        g_error_free(error);
        g_key_file_free(file);
        return std::nullopt;
    }
    ReadEntry entry;
    entry.type = keyString(file, G_KEY_FILE_DESKTOP_KEY_TYPE);
    entry.name = keyString(file, G_KEY_FILE_DESKTOP_KEY_NAME);
    // With no place for an error, a missing or malformed Hidden key reads as false, so such an
    // entry counts as shown.
    entry.hidden =
        g_key_file_get_boolean(file, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_HIDDEN, nullptr);
    // Field codes go before the shell split, so a '%' counts even inside quotes and has to be
    // doubled there too. The path "/opt/100%/%f%u%%/frund" written without doubling would come
    // back as "/opt/100%/frund".
    const std::string exec = expandFieldCodes(keyString(file, G_KEY_FILE_DESKTOP_KEY_EXEC));
    gchar** argv = nullptr;
    if (g_shell_parse_argv(exec.c_str(), nullptr, &argv, &error)) {
        for (gchar** arg = argv; *arg != nullptr; ++arg) {
            entry.argv.emplace_back(*arg);
        }
        g_strfreev(argv);
    } else {
        ADD_FAILURE() << "Exec=" << exec << " does not parse: " << error->message;
        g_error_free(error);
    }
    g_key_file_free(file);
    return entry;
}

// A fresh configuration home, whose own path has a space in it, as XDG_CONFIG_HOME.
class DesktopEntryAutostart : public ::testing::Test {
protected:
    // Only chooses the configuration home and does not create it, so a first write has to make
    // that folder as well as autostart inside it.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        savedHome = qgetenv("HOME");
        configHome = root.filePath(QStringLiteral("config home"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
        qputenv("HOME", savedHome);
    }
    QString autostartDir() const { return configHome + QStringLiteral("/autostart"); }
    QString entryPath() const { return autostartDir() + QStringLiteral("/frund.desktop"); }
    // Hidden files are listed too, so a leftover temporary file whose name begins with a dot would
    // show up beside the entry.
    QStringList autostartFiles() const {
        return QDir(autostartDir()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The boxes the default error report shows when the write runs as a handler, under the title "Фрундик".
    static std::vector<ShownBox> boxesShownBy(const std::function<void()>& write) {
        VirtualClock clock;
        FakeDialogs dialogs{clock};
        FakeApplication app;
        app.setTitle(QStringLiteral("Фрундик"));
        platform::Dispatcher(dialogs, app).run(write);
        return dialogs.shown;
    }

    QTemporaryDir root;
    QString configHome;
    QByteArray savedConfigHome, savedHome;
};

struct PathCase {
    const char* what;
    const char* path;  // below a folder of the test's own
    friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.what; }
};

// Each case names itself in test listings.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest wants test names made of letters, digits and underscores, and unique within a
    // suite, so cases listed through this function must keep their names to that.
    return info.param.what;
}

class AutostartPath : public DesktopEntryAutostart, public ::testing::WithParamInterface<PathCase> {
protected:
    QString program() const {
        return root.filePath(QStringLiteral("programs/")) + QString::fromUtf8(GetParam().path);
    }
};

// Paths that GLib's launcher and systemd's autostart generator both start.
using StartablePath = AutostartPath;

TEST_P(StartablePath, OnStartsExactlyThatProgram) {
    platform::DesktopEntryAutostart(program()).enable();
    const auto entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->argv, std::vector<std::string>{program().toStdString()});
    EXPECT_FALSE(entry->hidden);
    EXPECT_EQ(entry->type, "Application");
    EXPECT_EQ(entry->name, "Фрундик");
}

const auto kStartablePaths =
    ::testing::Values(PathCase{"Plain", "frund"}, PathCase{"Space", "my pets/frund"},
                      PathCase{"NonAscii", "Фрундик/фрунд"}, PathCase{"ShellSigns", ";&|<>*?#()~=!/frund"});
INSTANTIATE_TEST_SUITE_P(Paths, StartablePath, kStartablePaths, caseName<PathCase>);

// Paths that they cannot: both look the program up by the Exec key's first word before "%%" has become "%",
// systemd refuses quotes, backslashes and control characters in a program's name, and its generator garbles
// "$" and "`".
using RefusedPath = AutostartPath;

TEST_P(RefusedPath, OnReportsTheFailureAndLeavesTheOldEntry) {
    platform::DesktopEntryAutostart(QStringLiteral("/opt/frund/frund")).enable();
    platform::DesktopEntryAutostart autostart(program());
    EXPECT_EQ(boxesShownBy([&] { autostart.enable(); }),
              (std::vector<ShownBox>{
                  {QStringLiteral("Фрундик"), QStringLiteral("Failed to set data for 'frund.exe'."), true}}));
    const auto entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->argv, std::vector<std::string>{"/opt/frund/frund"});
    EXPECT_FALSE(entry->hidden);
}

const auto kRefusedPaths =
    ::testing::Values(PathCase{"Percent", "100%/frund"}, PathCase{"FieldCodes", "%f%u%%/frund"},
                      PathCase{"DoubleQuotes", "\"Фрундик\"/frund"}, PathCase{"Apostrophe", "o'brien/frund"},
                      PathCase{"Backslash", "back\\slash/frund"}, PathCase{"Dollar", "$HOME/${PATH}/frund"},
                      PathCase{"Backtick", "`id`/frund"}, PathCase{"Tab", "tab\there/frund"},
                      PathCase{"Newline", "new\nline/frund"}, PathCase{"Delete", "del\x7f/frund"});
INSTANTIATE_TEST_SUITE_P(Paths, RefusedPath, kRefusedPaths, caseName<PathCase>);

// Off starts nothing whatever the path: the entry is hidden, and still names the program exactly.
using AnyPath = AutostartPath;

TEST_P(AnyPath, OffWritesAHiddenEntryForIt) {
    platform::DesktopEntryAutostart(program()).disable();
    const auto entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->hidden);
    EXPECT_EQ(entry->argv, std::vector<std::string>{program().toStdString()});
}

INSTANTIATE_TEST_SUITE_P(Startable, AnyPath, kStartablePaths, caseName<PathCase>);
INSTANTIATE_TEST_SUITE_P(Refused, AnyPath, kRefusedPaths, caseName<PathCase>);

// A program whose path could not be told (empty): neither switch writes an entry that names nothing.
TEST_F(DesktopEntryAutostart, AnUnknownProgramReportsTheFailureAndLeavesTheOldEntry) {
    platform::DesktopEntryAutostart(QStringLiteral("/opt/frund/frund")).enable();
    platform::DesktopEntryAutostart unknown{QString()};
    const std::vector<std::function<void()>> writes{[&] { unknown.enable(); }, [&] { unknown.disable(); }};
    for (const auto& write : writes) {
        EXPECT_EQ(boxesShownBy(write),
                  (std::vector<ShownBox>{{QStringLiteral("Фрундик"),
                                          QStringLiteral("Failed to set data for 'frund.exe'."), true}}));
        const auto entry = readEntry(entryPath());
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->argv, std::vector<std::string>{"/opt/frund/frund"});
        EXPECT_FALSE(entry->hidden);
    }
}

// The session's own launchers on the entry written for a program at each startable path: GLib's, as a
// desktop session that reads autostart entries uses it, and systemd's autostart generator, whose unit
// systemd's own check must pass. The program is a script that ends with a status of its own.
using SessionLaunchers = AutostartPath;

constexpr int kProgramsStatus = 42;

void writeProgram(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 42\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}

void savePid(GDesktopAppInfo*, GPid pid, gpointer saved) {
    *static_cast<GPid*>(saved) = pid;
}

// How the program GLib starts from the entry ends: its exit status, or nullopt when GLib refuses.
std::optional<int> glibLaunch(const QString& entry) {
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(entry).constData());
    if (info == nullptr) {
        return std::nullopt;
    }
    GPid pid = 0;
    GError* error = nullptr;
    const bool launched = g_desktop_app_info_launch_uris_as_manager(
        info, nullptr, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, savePid, &pid, &error);
    g_object_unref(info);
    if (!launched) {
        ADD_FAILURE() << error->message;
        g_error_free(error);
        return std::nullopt;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

// Runs a tool to its end; its exit code, with what it said.
int run(const QString& tool, const QStringList& arguments, const QProcessEnvironment& environment,
        QString* said) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    process.waitForFinished(-1);
    *said = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST_P(SessionLaunchers, GLibAndSystemdStartTheProgram) {
    writeProgram(program());
    platform::DesktopEntryAutostart(program()).enable();

    EXPECT_EQ(glibLaunch(entryPath()), std::optional(kProgramsStatus)) << "GLib's launcher";

    const QString units = root.filePath(QStringLiteral("units"));
    ASSERT_TRUE(QDir().mkpath(units));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), root.filePath(QStringLiteral("no system entries")));
    QString said;
    ASSERT_EQ(run(QStringLiteral("/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator"),
                  {units, units, units}, environment, &said),
              0)
        << said.toStdString();
    const QString unit = units + QStringLiteral("/app-frund@autostart.service");
    ASSERT_TRUE(QFile::exists(unit)) << "systemd's generator made no unit: " << said.toStdString();
    EXPECT_EQ(run(QStringLiteral("systemd-analyze"),
                  {QStringLiteral("verify"), QStringLiteral("--man=no"), unit}, environment, &said),
              0)
        << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, SessionLaunchers, kStartablePaths, caseName<PathCase>);

TEST_F(DesktopEntryAutostart, OnTwiceLeavesOneEntry) {
    platform::DesktopEntryAutostart autostart(QStringLiteral("/opt/frund/frund"));
    autostart.enable();
    autostart.enable();
    EXPECT_EQ(autostartFiles(), QStringList{QStringLiteral("frund.desktop")});
    const auto entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->argv, std::vector<std::string>{"/opt/frund/frund"});
    EXPECT_FALSE(entry->hidden);
}

// The file appears even though there was none before. Since readEntry() also fails the test when
// Type, Name or Exec is missing, the hidden entry has to be complete as well.
TEST_F(DesktopEntryAutostart, OffWithoutOnWritesAnEntryThatStartsNothing) {
    platform::DesktopEntryAutostart(QStringLiteral("/opt/frund/frund")).disable();
    EXPECT_EQ(autostartFiles(), QStringList{QStringLiteral("frund.desktop")});
    const auto entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->hidden);
}

TEST_F(DesktopEntryAutostart, OffAfterOnKeepsTheEntryHiddenAndOnAgainShowsIt) {
    platform::DesktopEntryAutostart autostart(QStringLiteral("/opt/frund/frund"));
    autostart.enable();
    autostart.disable();
    auto entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->hidden);
    autostart.enable();
    entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->hidden);
    EXPECT_EQ(autostartFiles(), QStringList{QStringLiteral("frund.desktop")});
}

TEST_F(DesktopEntryAutostart, ConfigurationHomeFallsBackToDotConfigInHome) {
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    qputenv("HOME", QFile::encodeName(home));
    // Under the base directory rules an empty value and a relative path both count as unset.
    for (const QByteArray& unusable : {QByteArray(), QByteArray("relative/config")}) {
        SCOPED_TRACE(unusable.toStdString());
        qputenv("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(platform::DesktopEntryAutostart::entryPath(),
                  home + QStringLiteral("/.config/autostart/frund.desktop"));
    }
    qunsetenv("XDG_CONFIG_HOME");
    platform::DesktopEntryAutostart(QStringLiteral("/opt/frund/frund")).enable();
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/.config/autostart/frund.desktop")));
}

TEST_F(DesktopEntryAutostart, WithoutHomeTheEntryGoesToTheAccountsHome) {
    // With both variables gone the path comes from the password database. Only the path is asked
    // for and nothing is written, so the account's real home stays untouched.
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(
        platform::DesktopEntryAutostart::entryPath(),
        QFile::decodeName(getpwuid(getuid())->pw_dir) + QStringLiteral("/.config/autostart/frund.desktop"));
}

struct FailureCase {
    const char* what;
    const char* blocker;  // made a file (or, ending in '/', a folder) inside the configuration home
    QString shown;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }
};

class AutostartFailure : public DesktopEntryAutostart, public ::testing::WithParamInterface<FailureCase> {};

// Whoever runs the tests, root included, can make neither a folder where a file is nor a file where a
// folder is.
TEST_P(AutostartFailure, GoesThroughTheDefaultErrorReport) {
    // The trailing '/' of a folder case survives the join and selects mkpath(), which also makes
    // the parents. Opening a file creates no folders, so a file case needs the configuration home
    // made first.
    const QString blocker = configHome + u'/' + QString::fromLatin1(GetParam().blocker);
    if (blocker.endsWith(u'/')) {
        ASSERT_TRUE(QDir().mkpath(blocker));
    } else {
        ASSERT_TRUE(QDir().mkpath(configHome));
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    platform::DesktopEntryAutostart autostart(QStringLiteral("/opt/frund/frund"));
    const std::vector<std::function<void()>> writes{[&] { autostart.enable(); },
                                                    [&] { autostart.disable(); }};
    for (const auto& write : writes) {
        EXPECT_EQ(boxesShownBy(write),
                  (std::vector<ShownBox>{{QStringLiteral("Фрундик"), GetParam().shown, true}}));
    }
}

// The two texts tell two steps apart. A file named autostart stops the making of the folder, while
// a folder named frund.desktop lets that step pass and stops the writing of the entry.
INSTANTIATE_TEST_SUITE_P(
    Failures, AutostartFailure,
    ::testing::Values(FailureCase{"FolderIsAFile", "autostart", QStringLiteral("Failed to create key Run.")},
                      FailureCase{"EntryIsAFolder", "autostart/frund.desktop/",
                                  QStringLiteral("Failed to set data for 'frund.exe'.")}),
    caseName<FailureCase>);

// Under /proc nothing can be made, by root either: a configuration home there stands for one the user
// cannot write to.
TEST_F(DesktopEntryAutostart, AConfigurationHomeWhereNothingCanBeMadeReportsTheFailure) {
    qputenv("XDG_CONFIG_HOME", "/proc/self/frund-config");
    platform::DesktopEntryAutostart autostart(QStringLiteral("/opt/frund/frund"));
    EXPECT_EQ(boxesShownBy([&] { autostart.enable(); }),
              (std::vector<ShownBox>{
                  {QStringLiteral("Фрундик"), QStringLiteral("Failed to create key Run."), true}}));
}

TEST_F(DesktopEntryAutostart, AReadOnlyFolderReportsTheFailureAndLeavesTheOldEntryWhole) {
    platform::DesktopEntryAutostart autostart(QStringLiteral("/opt/frund/frund"));
    autostart.enable();
    const auto writable = QFile::permissions(autostartDir());
    // Only the folder loses its write permission; the entry keeps its own mode. Read and execute
    // stay, so the old entry can still be reached.
    QFile::setPermissions(autostartDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(autostartDir() + QStringLiteral("/probe"));
    // Root is not held back by permission bits, so the probe finds out by trying. It cleans up
    // before the skip, which leaves the test at once.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(autostartDir(), writable);
        GTEST_SKIP() << "this user (root) writes into read-only folders";
    }
    const std::vector<ShownBox> shown = boxesShownBy([&] { autostart.disable(); });
    // Put back before the checks, since a failing ASSERT would leave the test with a folder that
    // cannot be emptied.
    QFile::setPermissions(autostartDir(), writable);
    EXPECT_EQ(shown, (std::vector<ShownBox>{{QStringLiteral("Фрундик"),
                                             QStringLiteral("Failed to set data for 'frund.exe'."), true}}));
    const auto entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->hidden);
}

// A file-size limit makes every write past its first bytes fail, as a full disk does.
class FullDisk {
public:
    // The signal is ignored first: a write beyond the limit raises SIGXFSZ, which by default ends
    // the process, and only when it is ignored does the write fail with an error. Just the soft
    // limit is lowered, because an unprivileged process cannot raise a hard limit again.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back first, so the low limit never meets the old signal action.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(DesktopEntryAutostart, AFullDiskReportsTheFailureAndLeavesTheOldEntryWhole) {
    platform::DesktopEntryAutostart autostart(QStringLiteral("/opt/frund/frund"));
    autostart.enable();
    std::vector<ShownBox> shown;
    {
        // The line "[Desktop Entry]" with its newline already takes 16 bytes, so no entry with
        // keys fits. The limit holds for the whole process, so the block ends before the checks,
        // whose own output might go to a file.
        const FullDisk full(16);
        shown = boxesShownBy([&] { autostart.disable(); });
    }
    EXPECT_EQ(shown, (std::vector<ShownBox>{{QStringLiteral("Фрундик"),
                                             QStringLiteral("Failed to set data for 'frund.exe'."), true}}));
    const auto entry = readEntry(entryPath());
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->hidden);
    EXPECT_EQ(entry->argv, std::vector<std::string>{"/opt/frund/frund"});
    EXPECT_EQ(autostartFiles(), QStringList{QStringLiteral("frund.desktop")});
}

}  // namespace
