#include "catalogue/ByteArena.h"

#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <utility>

namespace {

constexpr std::size_t BlockSize = 64u << 20;
constexpr std::size_t Rounding = 2u << 20;

// A block of fresh memory in ordinary pages. Large pages are not asked for: the bytes are written once,
// and in a fresh process the kernel must clear every large page before the first byte lands in it, which
// on our virtual machine (whose host seems to back free large pages lazily) made loading 3 to 4 times
// slower than a plain read of the files into ordinary pages. Searching the blocks later measured the same
// in ordinary pages.
char* mapBlock(std::size_t size) {
    void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : static_cast<char*>(block);
}

constexpr std::uintptr_t Page = 4096;

// Asks the kernel to put fresh pages under [from, to) in one call, ahead of the read that fills them,
// rather than one fault per page while the read copies; a kernel that cannot leaves it to the faults.
void prefault([[maybe_unused]] char* from, [[maybe_unused]] char* to) {
#ifdef MADV_POPULATE_WRITE
    // From the start of the page that holds `from` to the end of the page that holds the byte before `to`.
    char* const start = from - (reinterpret_cast<std::uintptr_t>(from) & (Page - 1));
    const std::uintptr_t tail = reinterpret_cast<std::uintptr_t>(to) & (Page - 1);
    char* const end = tail == 0 ? to : to + (Page - tail);
    if (end > start)
        ::madvise(start, static_cast<std::size_t>(end - start), MADV_POPULATE_WRITE);
#endif
}

} // namespace

ByteArena::ByteArena(ByteArena&& other) noexcept
    : blocks_(std::move(other.blocks_)), used_(std::exchange(other.used_, 0)),
      kept_(std::exchange(other.kept_, 0)), open_(std::exchange(other.open_, nullptr)),
      populated_(std::exchange(other.populated_, nullptr)) {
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
        populated_ = std::exchange(other.populated_, nullptr);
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
    open_ = populated_ = nullptr;
}

char* ByteArena::room(std::size_t size, std::size_t kept) {
    if (!blocks_.empty() && blocks_.back().capacity - used_ >= size) {
        char* at = blocks_.back().data + used_;
        if (open_ != nullptr && open_ != at && kept > 0)
            std::memmove(at, open_, kept);
        populate(at + size);
        return open_ = at;
    }
    // A new block; a room larger than a block gets a block of its own.
    const std::size_t capacity = size > BlockSize ? (size + Rounding - 1) / Rounding * Rounding : BlockSize;
    char* block = mapBlock(capacity);
    if (block == nullptr)
        return nullptr;
    blocks_.push_back({block, capacity});
    used_ = 0;
    populated_ = block;
    populate(block + size);
    if (open_ != nullptr && kept > 0)
        std::memcpy(block, open_, kept);
    return open_ = block;
}

void ByteArena::populate(char* end) {
    if (end > populated_) {
        prefault(populated_, end);
        populated_ = end;
    }
}

std::string_view ByteArena::keep(std::size_t size) {
    if (open_ == nullptr || size == 0) {
        open_ = nullptr;
        return std::string_view("");
    }
    const std::string_view bytes(open_, size);
    used_ = static_cast<std::size_t>(open_ - blocks_.back().data) + size;
    kept_ += size;
    open_ = nullptr;
    return bytes;
}
