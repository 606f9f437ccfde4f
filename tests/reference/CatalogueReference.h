#pragma once
// The catalogue file format (*.gdf) read as plainly as its rules are written, for the tests and the fuzz
// checks to compare the loader with; it shares no code with the loader. The rules: byte 1A ends the
// text; a CR not followed by LF is dropped; lines end at LF or CR LF, and what follows the last line end
// is a line when it is not empty. A line "<1>".."<4>" gives the next entry's name at that level and makes
// it the entry's level; a line that begins "<c>" makes the entry, its article the lines up to the line
// that is exactly "</c>" or to the end of the text. An entry's empty names up to its level are those of
// the entry before it. Every other line is skipped.

#include "catalogue/Catalogue.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

struct ReferenceEntry {
    std::array<std::string, 5> names; // names[1..4], by level; names[0] stays empty
    int level = 0;                    // that of the last level line before "<c>", 0 when there was none
    std::vector<std::string> lines;   // the article's lines, without their line ends
    bool operator==(const ReferenceEntry&) const = default;
};

// The entry on one line, bytes outside printable ASCII as \xNN: what a failed comparison shows.
std::ostream& operator<<(std::ostream& out, const ReferenceEntry& entry);

// The bytes cut at the first 1A, every CR not followed by LF dropped.
std::string referenceNormalise(std::string_view raw);

// The entries of a catalogue file's bytes, in the file's order (there is no empty element 0).
std::vector<ReferenceEntry> referenceRead(std::string_view raw);

// The loader's entries (elements 1 on) as the same plain values: names 0..4, level and article lines.
std::vector<ReferenceEntry> referenceEntriesOf(const MassZap& entries);
