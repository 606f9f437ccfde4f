// The codes database reader against a plain, line-by-line model of vozez.dat.
#include "Invariant.h"
#include "codes/CodesDatabase.h"

namespace fuzzchecks {
namespace {

// Name lines "<1>", code blocks opened by "<c>" or "<C>" and closed by a line that is exactly "</c>" or
// "</C>" (or by the end of the text); one spare game at the end.
std::vector<TData> modelRead(std::string_view bytes) {
    const std::vector<std::string> lines = splitLines(bytes.substr(0, bytes.find('\x1A')), true);
    std::vector<TData> games(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() < 3 || line[0] != '<' || line[2] != '>')
            continue;
        if (line[1] == '1') {
            games.back().Name = line.substr(3);
        } else if (line[1] == 'c' || line[1] == 'C') {
            for (++i; i < lines.size() && lines[i] != "</c>" && lines[i] != "</C>"; ++i)
                games.back().Codes.push_back(lines[i]);
            games.emplace_back();
        }
    }
    return games;
}

} // namespace

void checkCodesLoader(std::string_view bytes) {
    const std::vector<TData> games = readCodesDatabase(bytes);
    const std::vector<TData> expected = modelRead(bytes);
    require(games.size() == expected.size(), "the games are the code blocks plus one spare entry");
    require(games.back().Codes.empty(), "the spare entry has no code lines");

    std::size_t kept = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        require(games[i].Name == expected[i].Name, "a game's name is its last name line's text");
        require(games[i].Codes == expected[i].Codes, "a game's code lines are its block's lines, verbatim");
        kept += games[i].Name.size();
        for (const std::string& line : games[i].Codes) {
            require(line.find('\n') == std::string::npos, "a code line holds no line break");
            kept += line.size();
        }
    }
    require(kept <= bytes.size(), "the games hold no more text than the file");
}

} // namespace fuzzchecks
