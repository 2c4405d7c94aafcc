// Careful file handling. The system calls of a write sit behind Disk, so that a test can fail each in turn.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/store.h"

namespace reelfront {

// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();

    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A folder held open. What is written through it lands in that very folder, even after its path has come to
// name another one.
class Folder {
public:
    // `fd` is the folder at `path`, open for reading.
    Folder(std::filesystem::path path, Descriptor fd) : path_(std::move(path)), fd_(std::move(fd)) {}

    const std::filesystem::path& path() const { return path_; }
    int fd() const { return fd_.get(); }
    // True once the folder has been deleted.
    bool gone() const;

private:
    std::filesystem::path path_;
    Descriptor fd_;
};

// Throws a StoreError that says "cannot <action> <path>: <what errno says>".
[[noreturn]] void throwDiskError(std::string_view action, const std::filesystem::path& path);

class Disk {
public:
    virtual ~Disk() = default;

    // Afterwards the file holds either all of its old bytes or all of the new, even across a power cut.
    // Nothing that stood at the name of its draft is written to: not even the file of a hard link. Throws
    // StoreError.
    void replaceFile(const Folder& folder, const std::string& name, std::string_view bytes);
    // Throws StoreError, or Unsynced once the file has moved.
    void moveFile(const Folder& folder, const std::string& from, const std::string& to);

protected:
    virtual int openAt(int folder, const char* name, int flags);
    virtual int unlinkAt(int folder, const char* name, int flags);
    virtual ssize_t write(int fd, std::string_view bytes);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int renameAt(int folder, const char* from, const char* to);

private:
    void removeAnything(const Folder& folder, const std::string& name);
    void writeDurably(const Folder& folder, const std::string& name, std::string_view bytes);
};

}  // namespace reelfront
