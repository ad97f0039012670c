#include "tracking/queues/BatchFiles.h"

#include <algorithm>
#include <utility>

#include "base/Exception.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Korvane::Kdk::Services::Common {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view SetAsideMark = "-loading-";

bool IsUtf8(std::string_view text) {
    std::string decoded;
    for (std::string_view rest = text; !rest.empty();) Base::AppendCodePoint(decoded, Base::TakeCodePoint(rest));
    return decoded == text;
}

}  // namespace

BatchFiles::BatchFiles(fs::path folder, std::string fileName)
    : _folder(std::move(folder)), _fileName(std::move(fileName)) {}

std::vector<fs::path> BatchFiles::SetAsideOldFiles() const {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code error;
    for (fs::directory_iterator entry(_folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        // Whatever else is there under such a name is set aside too, to be left unread.
        if (entry->path().filename().string().starts_with(_fileName)) {
            found.emplace_back(entry->last_write_time(error), entry->path());
        }
    }
    std::ranges::sort(found);

    std::vector<fs::path> files;
    for (const auto& [time, file] : found) {
        if (std::optional<fs::path> setAside = SetAside(file)) files.push_back(std::move(*setAside));
    }
    return files;
}

std::optional<fs::path> BatchFiles::SetAside(const fs::path& file) const {
    const std::string prefix = _fileName + std::string(SetAsideMark);
    if (file.filename().string().starts_with(prefix)) return file;

    return Base::SetAside(file, [&](int number) { return _folder / Base::Format("{0}{1}.txt", prefix, number); });
}

std::optional<std::deque<std::string>> BatchFiles::ReadLines(const fs::path& file, std::size_t limit) {
    std::optional<std::string> content;
    try {
        content = Base::ReadRegularFile(file, MaxFileBytes);
    } catch (const Base::IOException&) {
        return std::nullopt;
    }
    if (!content) return std::nullopt;

    std::deque<std::string> lines;
    std::string_view rest = *content;
    // A line that the file ends in the middle of was torn by a crash.
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (line.starts_with(ByteOrderMark)) line.remove_prefix(ByteOrderMark.size());
        if (line.ends_with('\r')) line.remove_suffix(1);
        // For one damaged record the server would refuse the whole batch.
        if (!IsUtf8(line)) continue;
        lines.emplace_back(line);
        if (lines.size() > limit) lines.pop_front();
    }
    return lines;
}

void BatchFiles::Open(int batchId) {
    _file.reset();
    _openedPath.reset();
    _hasUntoldFullDisk = false;
    if (!Claim(batchId)) return;

    std::error_code error;
    fs::create_directories(_folder, error);
    try {
        if (error) throw Base::IOException("Cannot create " + _folder.string(), error.value());
        _file.emplace(PathOf(batchId), Base::OutputFile::Mode::Append);
    } catch (const Base::IOException& failure) {
        _hasUntoldFullDisk = failure.IsDiskFull();
        return;
    }
    _openedPath = _file->Path();
    const std::uintmax_t size = fs::file_size(*_openedPath, error);
    _size = error ? 0 : size;
}

bool BatchFiles::Claim(int batchId) {
    if (_claimedBatches.contains(batchId)) return true;

    // An earlier run's file is still here if the folder could not be listed, or the file not renamed.
    std::error_code error;
    const fs::path file = PathOf(batchId);
    if (fs::symlink_status(file, error).type() != fs::file_type::not_found && !SetAside(file)) return false;
    _claimedBatches.insert(batchId);
    return true;
}

BatchFiles::WriteOutcome BatchFiles::Append(std::span<const StoredLine> lines) {
    if (_file) Write(lines);
    if (_file) return WriteOutcome::Written;
    ++_failedWrites;
    return std::exchange(_hasUntoldFullDisk, false) ? WriteOutcome::DiskFull : WriteOutcome::Failed;
}

void BatchFiles::Write(std::span<const StoredLine> lines) {
    std::string text;
    for (const StoredLine& line : lines) text.append(*line).push_back('\n');
    try {
        _file->Write(text);
        _size += text.size();
    } catch (const Base::IOException& failure) {
        _hasUntoldFullDisk = failure.IsDiskFull();
        _file.reset();
        // Half a line would spoil the next one that is appended.
        std::error_code ignored;
        fs::resize_file(*_openedPath, _size, ignored);
    }
}

void BatchFiles::Delete(int batchId) const {
    if (_claimedBatches.contains(batchId)) Delete(PathOf(batchId));
}

void BatchFiles::Delete(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

void BatchFiles::Close() {
    _file.reset();
    if (!_openedPath || _size > 0) return;
    Delete(*_openedPath);
    Delete(_folder);  // Fails unless it is empty.
}

fs::path BatchFiles::PathOf(int batchId) const {
    return _folder / Base::Format("{0}{1}.txt", _fileName, batchId);
}

}  // namespace Korvane::Kdk::Services::Common
