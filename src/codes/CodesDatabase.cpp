/*
 * Reads the codes database line by line. A LineReader walks the text, cut at byte 26, and
 * readCodesDatabase acts only on tag lines. It hands each code block to readCodeBlock, which takes
 * lines from the same reader up to the closing line. Every block closes the current game and
 * appends a fresh one for the next name.
 */
#include "codes/CodesDatabase.h"

namespace {

constexpr char EndOfFileByte = 26;

// Hands out the lines of a text one by one.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text.substr(0, text.find(EndOfFileByte))) {}

    bool atEnd() const { return position_ >= text_.size(); }

    std::string_view next() {
        const std::size_t end = text_.find('\n', position_);
        const std::size_t lineEnd = end == std::string_view::npos ? text_.size() : end;
        std::string_view line = text_.substr(position_, lineEnd - position_);
        // After the last line the position becomes the text's size, so a text ending in '\n'
        // yields no empty final line: "a\r\nb\n" gives "a", then "b".
        position_ = end == std::string_view::npos ? text_.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

bool isClosingLine(std::string_view line) {
    return line == "</c>" || line == "</C>";
}

void readCodeBlock(LineReader& reader, std::vector<std::string>& codes) {
    while (!reader.atEnd()) {
        const std::string_view line = reader.next();
        if (isClosingLine(line))
            return;
        codes.emplace_back(line);
    }
}

} // namespace

std::vector<TData> readCodesDatabase(std::string_view bytes) {
    // The vector starts with one entry so a name line always has a game to fill:
    // "<1>A\n<c>\nx\n</c>" ends as {A, [x]} plus an empty spare entry.
    std::vector<TData> games(1);
    LineReader reader(bytes);
    while (!reader.atEnd()) {
        const std::string_view line = reader.next();
        if (line.size() < 3 || line[0] != '<' || line[2] != '>')
            continue;
        switch (line[1]) {
        case '1':
            games.back().Name.assign(line.substr(3));
            break;
        case 'C':
        case 'c':
            readCodeBlock(reader, games.back().Codes);
            games.emplace_back();
            break;
        default:
            break;
        }
    }
    return games;
}
