#include "catalogue/ByteArena.h"

#include <cstring>
#include <sys/mman.h>
#include <utility>

namespace {

constexpr std::size_t BlockSize = 64u << 20;
constexpr std::size_t LargePage = 2u << 20;

char* mapBlock(std::size_t size) {
    void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    if (size >= LargePage)
        ::madvise(block, size, MADV_HUGEPAGE);
#endif
    return static_cast<char*>(block);
}

} // namespace

ByteArena::ByteArena(ByteArena&& other) noexcept
    : blocks_(std::move(other.blocks_)), used_(std::exchange(other.used_, 0)),
      kept_(std::exchange(other.kept_, 0)), open_(std::exchange(other.open_, nullptr)) {
    other.blocks_.clear();
}

ByteArena& ByteArena::operator=(ByteArena&& other) noexcept {
    if (this != &other) {
        release();
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        used_ = std::exchange(other.used_, 0);
        kept_ = std::exchange(other.kept_, 0);
        open_ = std::exchange(other.open_, nullptr);
    }
    return *this;
}

ByteArena::~ByteArena() {
    release();
}

void ByteArena::release() {
    for (const Block& block : blocks_)
        ::munmap(block.data, block.capacity);
    blocks_.clear();
    used_ = kept_ = 0;
    open_ = nullptr;
}

char* ByteArena::room(std::size_t size, std::size_t kept) {
    if (!blocks_.empty() && blocks_.back().capacity - used_ >= size) {
        char* at = blocks_.back().data + used_;
        if (open_ != nullptr && open_ != at && kept > 0)
            std::memmove(at, open_, kept);
        return open_ = at;
    }
    // A new block; a room larger than a block gets a block of its own.
    const std::size_t capacity =
        size > BlockSize ? (size + LargePage - 1) / LargePage * LargePage : BlockSize;
    char* block = mapBlock(capacity);
    if (block == nullptr)
        return nullptr;
    if (open_ != nullptr && kept > 0)
        std::memcpy(block, open_, kept);
    blocks_.push_back({block, capacity});
    used_ = 0;
    return open_ = block;
}

std::string_view ByteArena::keep(std::size_t size) {
    if (open_ == nullptr || size == 0) {
        open_ = nullptr;
        return std::string_view("", 0);
    }
    const std::string_view bytes(open_, size);
    used_ = static_cast<std::size_t>(open_ - blocks_.back().data) + size;
    kept_ += size;
    open_ = nullptr;
    return bytes;
}
