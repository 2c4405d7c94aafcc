#include "platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/store.h"

namespace reelfront {

namespace fs = std::filesystem;

Descriptor::~Descriptor() {
    if (valid()) ::close(fd_);
}

void throwDiskError(std::string_view action, const fs::path& path) {
    const std::string reason = std::strerror(errno);
    throw StoreError("cannot " + std::string(action) + " " + path.string() + ": " + reason);
}

void Disk::replaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".tmp";
    try {
        writeDurably(draft, bytes);
        moveFile(draft, path);
    } catch (const StoreError&) {
        ::unlink(draft.c_str());
        throw;
    }
}

void Disk::moveFile(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) throwDiskError("move " + from.string() + " to", to);
    const Descriptor folder(open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY));
    if (!folder.valid() || sync(folder.get()) != 0) throwDiskError("sync", to.parent_path());
}

void Disk::writeDurably(const fs::path& path, std::string_view bytes) {
    Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.valid()) throwDiskError("create", path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throwDiskError("write", path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (sync(file.get()) != 0) throwDiskError("sync", path);
    if (close(file.release()) != 0) throwDiskError("close", path);
}

int Disk::open(const char* path, int flags) {
    return ::open(path, flags | O_CLOEXEC, 0644);
}

ssize_t Disk::write(int fd, std::string_view bytes) {
    return ::write(fd, bytes.data(), bytes.size());
}

int Disk::sync(int fd) {
    return ::fsync(fd);
}

int Disk::close(int fd) {
    return ::close(fd);
}

int Disk::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

}  // namespace reelfront
