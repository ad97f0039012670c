/*
 * Tests the value, compression, hashing, random and file helpers of the base library, the file
 * ones mostly against faults that a healthy disk seldom shows. The faults come from small guard
 * objects that change process-wide state in their constructor and undo it in their destructor: a
 * resource limit, or a variable that the wrapped fstat() and open() at the end consult. A test
 * therefore keeps its guard in a narrow block around the saves it is meant for, and two guards of
 * one kind must not overlap.
 */
#include <atomic>
#include <csignal>
#include <cstdarg>
#include <mutex>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Encoding.h"
#include "base/Exception.h"
#include "base/Files.h"
#include "base/Guid.h"
#include "base/Gzip.h"
#include "base/Hash.h"
#include "base/Random.h"
#include "base/Regex.h"
#include "base/Value.h"
#include "support/base/OddFiles.h"
#include "support/base/TempFolder.h"

namespace Base {
namespace {

/// What the program's fstat() reports as the link count of every regular file; -1 for the true count.
std::atomic<long> reportedLinks = -1;

/// Makes the file system seem to be one that counts links in its own way, as some do whatever a file's names.
class ReportedLinks {
public:
    // The destructor puts back -1, not an earlier count, so these objects must not be nested: the
    // end of an inner one would end the outer one's effect too.
    explicit ReportedLinks(long count) { reportedLinks = count; }
    ~ReportedLinks() { reportedLinks = -1; }
    ReportedLinks(const ReportedLinks&) = delete;
    ReportedLinks& operator=(const ReportedLinks&) = delete;
};

/// The file that another program removes just before this one next opens it without making it, if any.
std::mutex vanishingMutex;
// Points into a living VanishingFile and owns nothing; it is read and written only under
// vanishingMutex. Null means that no file is due to vanish.
const std::filesystem::path* vanishing = nullptr;

/// Whether `path` is the vanishing file, which is then gone for good.
bool TakeVanishing(const char* path) {
    // One lock covers both the comparison and the reset, so of several threads opening the file at
    // once only one is told to remove it.
    const std::lock_guard lock(vanishingMutex);
    // Compares the text of the paths, so another spelling of the same file does not match.
    if (vanishing == nullptr || vanishing->native() != path) return false;
    vanishing = nullptr;
    return true;
}

/// Has `file` removed once, between a look at it and the opening of what was seen, while it lives.
class VanishingFile {
public:
    // The global pointer gets the address of the member, not of the argument, which has been moved
    // from and soon ends. Copying is deleted so that no second destructor clears the pointer
    // early.
    explicit VanishingFile(std::filesystem::path file) : _file(std::move(file)) { Set(&_file); }
    ~VanishingFile() { Set(nullptr); }
    VanishingFile(const VanishingFile&) = delete;
    VanishingFile& operator=(const VanishingFile&) = delete;

    // Learns it from the pointer, which TakeVanishing() clears when the awaited open comes; it
    // does not look at the disk.
    bool HasVanished() const {
        const std::lock_guard lock(vanishingMutex);
        return vanishing != &_file;
    }

private:
    static void Set(const std::filesystem::path* file) {
        const std::lock_guard lock(vanishingMutex);
        vanishing = file;
    }

    const std::filesystem::path _file;
};

// A directory iterator gives no set order, so compare the result by order only where at most one
// entry is expected.
std::vector<std::filesystem::path> EntriesOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) entries.push_back(entry.path());
    return entries;
}

/// Lets no file grow past `bytes` while it lives, so that a longer write fails.
class FileSizeLimit {
public:
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit fails with an error that the code under test can report.
    explicit FileSizeLimit(rlim_t bytes) : _signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        rlimit limit = _before;
        // Only the soft limit is lowered. The hard one stays, as an unprivileged process could not
        // raise it again afterwards.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Lifts the limit before restoring the signal, so that there is no moment when a long
        // write could end the process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _before{};
    void (*_signal)(int);
};

TEST(Value, KeepsTypesApartAndNullPresent) {
    // The text "18" and the number 18 print alike, so only their types tell them apart. An empty
    // optional is stored as a null that Find() still finds, unlike a key that was never set.
    const Dictionary values{{"text", "18"}, {"flag", true}, {"count", 18}, {"none", std::optional<int>()}};
    EXPECT_TRUE(values.Find("text")->As<std::string>());
    EXPECT_TRUE(values.Find("flag")->As<bool>());
    EXPECT_TRUE(values.Find("count")->As<std::int64_t>());
    EXPECT_TRUE(values.Find("none")->IsNull());
    EXPECT_EQ(values.Find("absent"), nullptr);

    Value nested = List{values, 1.5};
    // The new value comes out of the list that `nested` itself holds until then, so the assignment
    // must not let go of the list too early.
    nested = nested.As<List>()->front();
    EXPECT_EQ(nested.ToString(), "{text: 18, flag: True, count: 18, none: }");
}

TEST(Dictionary, KeepsInsertionOrderAsItGrowsAndShrinks) {
    Dictionary values;
    // Keys go in from 40 down to 1, so insertion order differs from sorted order. The next loop
    // removes the oldest key each time, which shifts the place of "2" while it must still be
    // found.
    for (int i = 40; i > 0; --i) values[std::to_string(i)] = i;
    for (int i = 40; i > 2; --i) {
        ASSERT_EQ(*values.Find("2"), Value(2));
        ASSERT_TRUE(values.Remove(std::to_string(i)));
    }
    // Assigning to a key that is there changes its value and keeps its place before "1".
    values["2"] = "two";
    EXPECT_EQ(Value(values).ToString(), "{2: two, 1: 1}");
}

TEST(Gzip, RoundTripsAndRefusesDamageAndBombs) {
    const std::string plain(100'000, 'a');
    const std::string packed = Gzip(plain);
    EXPECT_TRUE(packed.starts_with("\x1F\x8B"));
    EXPECT_EQ(Gunzip(packed), plain);
    // The missing byte belongs to the trailer that closes a gzip stream, so the packed data itself
    // is whole and the end must be checked as well.
    EXPECT_EQ(Gunzip(packed.substr(0, packed.size() - 1)), std::nullopt);
    // The second argument bounds the unpacked size: 99,999 is one byte too few for the 100,000
    // that this small input grows to.
    EXPECT_EQ(Gunzip(packed, plain.size() - 1), std::nullopt);
}

TEST(Hash, MatchesKnownDigests) {
    EXPECT_EQ(HexEncode(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HexEncode(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Random, ASeedRepeatsItsGuids) {
    Random::SetSeed(7);
    const std::string seeded = NewGuid();
    Random::SetSeed(7);
    EXPECT_EQ(NewGuid(), seeded);
    // The seed is set by a static call and could outlast the test, so it is taken away again.
    Random::SetSeed(std::nullopt);
    EXPECT_NE(NewGuid(), seeded);
    EXPECT_TRUE(Regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$").IsMatch(seeded));
}

TEST(Files, ReplacingIsPrivateAndAFailureKeepsTheOldContent) {
    namespace fs = std::filesystem;
    const Testing::TempFolder folder;
    const fs::path path = folder.Path() / "state";
    EXPECT_EQ(ReadFile(path), std::nullopt);
    ReplaceFile(path, "a longer first");
    // Six bytes replace fourteen, so a tail of the old content would show if the file were written
    // over without being cut.
    ReplaceFile(path, "second");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    {
        // "third" has five bytes and only four may be written, so the save fails partway. The old
        // content must survive and the temporary file must be gone.
        const FileSizeLimit limit(4);
        EXPECT_THROW(ReplaceFile(path, "third"), IOException);
    }
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_FALSE(fs::exists(TemporaryFileOf(path)));

    // Each write to /dev/full fails as on a full disk, which tests the error's kind without
    // filling one.
    fs::create_symlink("/dev/full", folder.Path() / "full");
    EXPECT_THAT([&] { OutputFile(folder.Path() / "full", OutputFile::Mode::Append).Write("x"); },
                testing::Throws<IOException>(testing::Property(&IOException::IsDiskFull, true)));
    EXPECT_THROW((void)ReadFile(folder.Path()), IOException);
}

TEST(Files, ReplacingSetsAsideAnythingButAFileWhereItWritesFirst) {
    namespace fs = std::filesystem;
    const Testing::TempFolder folder;
    const fs::path path = folder.Path() / "state";
    const fs::path temporary = TemporaryFileOf(path);
    const auto asideOf = [&](int number) {
        return fs::path(temporary.string() + ".damaged-" + std::to_string(number));
    };
    ReplaceFile(folder.Path() / "elsewhere", "kept");
    // Written through, this link would change "elsewhere"; renamed into place, it would turn
    // `path` into a link. The checks below rule out both.
    fs::create_symlink(folder.Path() / "elsewhere", temporary);
    ReplaceFile(path, "not through the link");
    EXPECT_EQ(ReadFile(folder.Path() / "elsewhere"), "kept");
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_TRUE(fs::is_symlink(asideOf(1)));
    // A second name of another file is a regular file too, but writing it would write that file.
    fs::create_hard_link(folder.Path() / "elsewhere", temporary);
    ReplaceFile(path, "not through the hard link");
    EXPECT_EQ(ReadFile(folder.Path() / "elsewhere"), "kept");
    EXPECT_EQ(ReadFile(path), "not through the hard link");
    EXPECT_EQ(ReadFile(asideOf(2)), "kept");
    // Had the shared file been moved into place, `path` would be one of several names and the
    // count above one.
    EXPECT_EQ(fs::hard_link_count(path), 1u);

    // Starts from the two set aside above. The total of 5 below thus rests on OddFiles() giving
    // three kinds that are not regular files, and changes with that list.
    int asides = 2;
    for (const Testing::OddFile& odd : Testing::OddFiles()) {
        SCOPED_TRACE(odd.Name);
        odd.Make(temporary, 16);
        // Noted before the save, which moves the odd file away, and without following a link.
        const fs::file_type made = fs::symlink_status(temporary).type();
        ReplaceFile(path, odd.Name);
        EXPECT_EQ(ReadFile(path), odd.Name);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        // A regular file, as a save cut short leaves it, is simply written over.
        if (made != fs::file_type::regular) {
            EXPECT_EQ(fs::symlink_status(asideOf(++asides)).type(), made);
        }
    }
    EXPECT_EQ(asides, 5);
    EXPECT_TRUE(fs::is_symlink(asideOf(1)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(asideOf(asides + 1))));
}

TEST(Files, AFileSystemThatCountsLinksOtherwiseStillSavesAndSetsNothingAside) {
    const Testing::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "state";
    // Asks through the program's own open() and fstat(), so it sees what the saves saw. A failure
    // gives -1, which equals neither count under test.
    const auto reportedCount = [&] {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        const int result = fstat(descriptor, &status);
        close(descriptor);
        return result == 0 ? static_cast<long>(status.st_nlink) : -1;
    };
    // 2 is what a real second name would give, and 0 is less than a file with a name can truly
    // have. The second save of each round meets a file already in place.
    for (const long count : {0, 2}) {
        SCOPED_TRACE(count);
        const ReportedLinks links(count);
        ReplaceFile(path, "first");
        ReplaceFile(path, "second " + std::to_string(count));
        EXPECT_EQ(ReadFile(path), "second " + std::to_string(count));
        // Else the saves above would have been checked against the true count.
        EXPECT_EQ(reportedCount(), count);
    }
    EXPECT_THAT(EntriesOf(folder.Path()), testing::ElementsAre(path));
}

TEST(Files, ATemporaryFileThatGoesBetweenTheLookAndTheOpenIsMadeAnew) {
    const Testing::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "state";
    // As a save cut short leaves it.
    OutputFile(TemporaryFileOf(path), OutputFile::Mode::Truncate).Write("torn");
    {
        // The name must be spelled as ReplaceFile() spells it. Its open of the leftover file then
        // finds nothing, and it has to make the file instead of failing.
        const VanishingFile vanishing(TemporaryFileOf(path));
        ReplaceFile(path, "saved");
        // Without this the test would also pass if the leftover were never opened, and would then
        // prove nothing.
        EXPECT_TRUE(vanishing.HasVanished());
    }
    EXPECT_EQ(ReadFile(path), "saved");
    EXPECT_THAT(EntriesOf(folder.Path()), testing::ElementsAre(path));
}

TEST(Files, SettingAsideTakesTheFirstFreeNameAndReplacesNothing) {
    namespace fs = std::filesystem;
    const Testing::TempFolder folder;
    const auto asideOf = [&](int number) { return folder.Path() / ("aside-" + std::to_string(number)); };
    ReplaceFile(asideOf(0), "first");
    // The link leads nowhere, so exists() would call its name free, yet a rename would destroy it.
    fs::create_symlink(folder.Path() / "nowhere", asideOf(1));
    fs::create_directory(asideOf(2));

    ReplaceFile(folder.Path() / "state", "second");
    EXPECT_EQ(SetAside(folder.Path() / "state", asideOf), asideOf(3));
    // A folder is tried too because a plain rename may put one over an empty folder, such as
    // aside-2.
    fs::create_directory(folder.Path() / "folder");
    EXPECT_EQ(SetAside(folder.Path() / "folder", asideOf), asideOf(4));

    EXPECT_EQ(ReadFile(asideOf(0)), "first");
    EXPECT_TRUE(fs::is_symlink(asideOf(1)));
    EXPECT_TRUE(fs::is_directory(asideOf(2)));
    EXPECT_EQ(ReadFile(asideOf(3)), "second");
    EXPECT_TRUE(fs::is_directory(asideOf(4)));

    // The file was moved away above, so there is nothing left to set aside.
    EXPECT_EQ(SetAside(folder.Path() / "state", asideOf), std::nullopt);
    ReplaceFile(folder.Path() / "state", "third");
    // A name of 300 bytes is longer than common file systems allow, whatever the number, so the
    // search has to give up and leave the file where it is.
    EXPECT_EQ(SetAside(folder.Path() / "state", [&](int) { return folder.Path() / std::string(300, 'x'); }),
              std::nullopt);
    EXPECT_EQ(ReadFile(folder.Path() / "state"), "third");
}

TEST(Files, ABoundedReadTakesOnlyARegularFileOfAtMostItsLimit) {
    const Testing::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "state";
    EXPECT_EQ(ReadRegularFile(path, 4), std::nullopt);
    ReplaceFile(path, "four");
    EXPECT_EQ(ReadRegularFile(path, 4), "four");
    std::filesystem::create_symlink(path, folder.Path() / "link");
    EXPECT_EQ(ReadRegularFile(folder.Path() / "link", 4), "four");

    int number = 0;
    for (const Testing::OddFile& odd : Testing::OddFiles()) {
        const std::filesystem::path oddPath = folder.Path() / ("odd-" + std::to_string(++number));
        odd.Make(oddPath, 4);
        // An odd file throws, whereas a missing one gave an empty result, so a caller can tell
        // them apart.
        EXPECT_THROW((void)ReadRegularFile(oddPath, 4), IOException) << odd.Name;
    }
}

}  // namespace
}  // namespace Base

// The linker chooses these names: it sends the program's calls of fstat() and open() to the second of each pair, and
// the first to the system.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" int __real_fstat(int descriptor, struct stat* status);
extern "C" int __real_open(const char* path, int flags, ...);

// Lets the system answer first and then changes only the link count, and only for a regular file
// that was read without error. Folders and failed calls pass through as they are.
extern "C" int __wrap_fstat(int descriptor, struct stat* status) {
    const int result = __real_fstat(descriptor, status);
    const long count = Base::reportedLinks;
    if (result == 0 && count >= 0 && S_ISREG(status->st_mode)) status->st_nlink = static_cast<nlink_t>(count);
    return result;
}

// Removes the vanishing file just before the real open, which then fails as if another program had
// been quicker. Other opens are passed on unchanged.
extern "C" int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The mode may be read only if the caller had to pass one. O_TMPFILE shares a bit with
    // O_DIRECTORY, so all its bits are compared, or opening a folder would count as making a file.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    // The flag is tested first, so that an open that makes the file does not use up the one
    // removal.
    if ((flags & O_CREAT) == 0 && Base::TakeVanishing(path)) unlink(path);
    return __real_open(path, flags, mode);
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
