#pragma once
// The catalogues' bytes, kept in a few large blocks rather than one allocation per file: loading touches
// fresh memory only once, and every byte of it is a byte of a file.

#include <cstddef>
#include <string_view>
#include <vector>

class ByteArena {
public:
    ByteArena() = default;
    ByteArena(const ByteArena&) = delete;
    ByteArena& operator=(const ByteArena&) = delete;
    ByteArena(ByteArena&& other) noexcept;
    ByteArena& operator=(ByteArena&& other) noexcept;
    ~ByteArena();

    // Room for `size` bytes after everything kept so far; the first `kept` bytes of the room handed out
    // before (and not yet kept) stay as they were. Null when the memory cannot be had.
    char* room(std::size_t size, std::size_t kept = 0);
    // Keeps the first `size` bytes of the last room and returns them.
    std::string_view keep(std::size_t size);

    // The bytes kept.
    std::size_t size() const { return kept_; }

private:
    struct Block {
        char* data;
        std::size_t capacity;
    };
    void release();
    // Puts pages under the last block up to `end` before they are written.
    void populate(char* end);

    std::vector<Block> blocks_;
    std::size_t used_ = 0; // in the last block
    std::size_t kept_ = 0;
    char* open_ = nullptr;      // the last room, not yet kept
    char* populated_ = nullptr; // in the last block, pages are there below this
};
