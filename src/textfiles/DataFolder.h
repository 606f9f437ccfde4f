#pragma once
// The data folder beside the program: its catalogue files.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct CatalogueFile {
    std::string discName;       // the file name less ".gdf", as Windows-1251 bytes
    std::filesystem::path path; // the real path, for opening the file
};

// The regular files (links followed) of the folder whose names end in ".gdf" in any letter case, hidden
// (dot) files left out, in byte order of their names. A name that is valid UTF-8 becomes its
// Windows-1251 bytes; any other name is taken as Windows-1251 bytes already. A folder that is missing,
// unreadable or not a folder lists nothing. Never throws.
std::vector<CatalogueFile> listCatalogueFiles(const std::filesystem::path& dataFolder);

// What keeps a path from being read as a data folder (links followed).
enum class FolderProblem { None, Missing, NotAFolder, Unreadable };
FolderProblem folderProblem(const std::filesystem::path& folder);

// Reads a whole file into memory; a file that cannot be read gives an empty text. The file is read,
// not mapped, so that it may change or vanish afterwards without harm.
std::string readWholeFile(const std::filesystem::path& path);

// Where readWholeFileInto puts the bytes: room(size, kept) returns space for `size` bytes whose first
// `kept` bytes are those read so far (it is asked again when the file has grown since its size was
// taken), or null when there is no such memory.
using FileRoom = std::function<char*(std::size_t size, std::size_t kept)>;

// The same reading into memory the caller provides; returns the number of bytes read, 0 for a file that
// cannot be read (or when the room is refused).
std::size_t readWholeFileInto(const std::filesystem::path& path, const FileRoom& room);
