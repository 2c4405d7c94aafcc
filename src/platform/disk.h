// Careful file handling. The system calls of a write sit behind Disk, so that a test can fail each in turn.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>
#include <utility>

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

// Throws a StoreError that says "cannot <action> <path>: <what errno says>".
[[noreturn]] void throwDiskError(std::string_view action, const std::filesystem::path& path);

class Disk {
public:
    virtual ~Disk() = default;

    // Afterwards the file holds either all of its old bytes or all of the new, even across a power cut.
    // Throws StoreError.
    void replaceFile(const std::filesystem::path& path, std::string_view bytes);
    // Throws StoreError.
    void moveFile(const std::filesystem::path& from, const std::filesystem::path& to);

protected:
    virtual int open(const char* path, int flags);
    virtual ssize_t write(int fd, std::string_view bytes);
    virtual int sync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);

private:
    void writeDurably(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace reelfront
