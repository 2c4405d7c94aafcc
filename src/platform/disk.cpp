/*
 * Replaces a file by writing a draft beside it, syncing the draft, renaming it over the old name
 * and syncing the folder. File names are resolved against the folder's open descriptor, and full
 * paths serve only for messages. The virtual one-line calls at the end pass results and errno
 * through, and the steps above them turn failures into exceptions.
 */
#include "platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace reelfront {

namespace fs = std::filesystem;

Descriptor::~Descriptor() {
    if (valid()) ::close(fd_);
}

// An open folder outlives its deletion with a link count of 0. If the status cannot be read, the
// answer is false.
bool Folder::gone() const {
    struct stat status {};
    return ::fstat(fd(), &status) == 0 && status.st_nlink == 0;
}

namespace {

std::string diskFault(std::string_view action, const fs::path& path) {
    return "cannot " + std::string(action) + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

void throwDiskError(std::string_view action, const fs::path& path) {
    throw StoreError(diskFault(action, path));
}

void Disk::replaceFile(const Folder& folder, const std::string& name, std::string_view bytes) {
    const std::string draft = name + ".tmp";
    try {
        writeDurably(folder, draft, bytes);
        // Only a fully synced draft may take the name, or a power cut could leave it on a file
        // with missing bytes.
        moveFile(folder, draft, name);
    } catch (const StoreError&) {
        ::unlinkat(folder.fd(), draft.c_str(), 0);
        // The caller hears of the first failure; whether the draft could be deleted is ignored.
        throw;
    }
}

void Disk::moveFile(const Folder& folder, const std::string& from, const std::string& to) {
    if (renameAt(folder.fd(), from.c_str(), to.c_str()) != 0)
        throwDiskError("move " + (folder.path() / from).string() + " to", folder.path() / to);
    // The rename has already happened here, so this failure has its own type: the new name is in
    // use, just not surely on disk.
    if (sync(folder.fd()) != 0) throw Unsynced(diskFault("sync", folder.path()));
}

// A hard link there would pass the draft on to the file that it shares, and a symbolic link would refuse it.
void Disk::removeAnything(const Folder& folder, const std::string& name) {
    if (unlinkAt(folder.fd(), name.c_str(), 0) == 0 || errno == ENOENT) return;
    // This removes only an empty folder; one with something in it ends in the error below.
    if (errno == EISDIR && unlinkAt(folder.fd(), name.c_str(), AT_REMOVEDIR) == 0) return;
    throwDiskError("remove", folder.path() / name);
}

void Disk::writeDurably(const Folder& folder, const std::string& name, std::string_view bytes) {
    const fs::path path = folder.path() / name;
    removeAnything(folder, name);
    // O_EXCL insists on a new file, so anything that took the name since the removal makes this
    // fail.
    Descriptor file(openAt(folder.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK));
    if (!file.valid()) throwDiskError("create", path);
    // A write may take only part: if 16384 of 45000 bytes go, the next turn offers the remaining
    // 28616.
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes);
        if (written < 0 && errno == EINTR) continue;
        // Zero sets no errno and makes no headway, so without this the loop could spin forever.
        if (written == 0)
            throw StoreError("cannot write " + path.string() + ": the disk takes no more bytes");
        if (written < 0) throwDiskError("write", path);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (sync(file.get()) != 0) throwDiskError("sync", path);
    // Released first, so that the destructor does not close the same number again, even if this
    // close fails.
    if (close(file.release()) != 0) throwDiskError("close", path);
}

int Disk::openAt(int folder, const char* name, int flags) {
    return ::openat(folder, name, flags | O_CLOEXEC, 0644);
}

int Disk::unlinkAt(int folder, const char* name, int flags) {
    return ::unlinkat(folder, name, flags);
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

int Disk::renameAt(int folder, const char* from, const char* to) {
    return ::renameat(folder, from, folder, to);
}

}  // namespace reelfront
