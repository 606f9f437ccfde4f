/*
 * Writes fixture files exactly: binary mode avoids any line-ending translation, and trunc drops an
 * older, longer file's tail.
 */
#pragma once
// Files a test writes, byte for byte.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string_view>

inline void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failing ASSERT in this void helper returns only from writeBytes; the calling test goes on.
    ASSERT_TRUE(out.good()) << path;
}
