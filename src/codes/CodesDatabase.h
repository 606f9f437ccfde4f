#pragma once
// The codes database, vozez.dat: the record of one game and the reader of the file's bytes.

#include <string>
#include <string_view>
#include <vector>

// One game of the codes database.
struct TData {
    // The name as it follows the name tag, Windows-1251 bytes; may be empty or start with blanks.
    std::string Name;
    // The code lines in file order, verbatim with their markup tags.
    std::vector<std::string> Codes;
};

// Reads a codes database from the file's bytes, in one pass.
//
// Lines end at LF or CR LF (a CR just before the end of the text counts as a line end too), a byte 26
// ends the text, and lines may be of any length. Outside a code block, only tag lines count: "<1>"
// followed by the game's name, or "<C>"/"<c>" (anything after the three tag characters is ignored)
// opening a code block; every other line is skipped. Inside a block every line is a code line, up to
// the first line that is exactly "</c>" or "</C>". A block that the text ends before its closing line
// still makes a game, with the lines read.
//
// The result holds the games in file order plus one spare entry at the end (games + 1 entries): the
// spare entry carries the name of a name line that no block followed, if any, and no code lines.
std::vector<TData> readCodesDatabase(std::string_view bytes);
