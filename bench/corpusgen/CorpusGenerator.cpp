/*
 * Generates the benchmark data folder so that the same options always give the same bytes: every
 * random choice comes from a SplitMix64 generator seeded from the options and, for a catalogue,
 * from the disc number, so any disc can be produced alone and in any order. CatalogueWriter walks
 * a four-level tree of level lines (section, genre, title, sub-entry) and writes each entry as a
 * <c> … </c> article. A TextWriter that appends into the writer's own buffer fills each article
 * from the shared Vocabulary. The planted phrases go right after an article's first paragraph, at
 * the start of a line, with per-entry chances derived from the wanted hit counts. writeDataFolder
 * calls catalogueText for discs 1..discs and then writes the codes file from codesText.
 */
#include "CorpusGenerator.h"

#include "Vocabulary.h"
#include "textfiles/CodePage.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace corpus {
namespace {

// Planted with both words capitalised, while rarePhrase() returns the all-lower-case form, so
// finding every plant needs case folding.
constexpr std::u16string_view RarePhrase16 = u"Сокровища Атлантиды";

// SplitMix64: small, fast and the same everywhere.
class Random {
public:
    // Any seed, zero included, gives a usable sequence, because next() adds a constant to the
    // state before mixing.
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 <= result < n
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    // lo <= result <= hi
    std::size_t between(std::size_t lo, std::size_t hi) { return lo + below(hi - lo + 1); }
    // The top 53 bits scaled by 1/2^53, so the result lies in [0, 1) and never reaches 1.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }

    template <class T> const T& pick(const std::vector<T>& list) { return list[below(list.size())]; }
    // Favours the front of the list, as word frequencies do.
    template <class T> const T& pickSkewed(const std::vector<T>& list) {
        // Squaring pulls picks forward: u < 0.5 happens half the time and gives an index in the
        // first quarter, so with 1000 words half the picks fall among the first 250.
        const double u = unit();
        return list[static_cast<std::size_t>(u * u * static_cast<double>(list.size()))];
    }

private:
    std::uint64_t state_;
};

const std::string CrLf = "\r\n";

// A position past the end is ignored, as when firstLetterOffset runs over tags that end the
// buffer.
void capitaliseAt(std::string& text, std::size_t pos) {
    if (pos < text.size())
        text[pos] = static_cast<char>(cp1251::upper(static_cast<unsigned char>(text[pos])));
}

// Writes running text: sentences into paragraphs, one paragraph a line, with bold and italic runs.
class TextWriter {
public:
    TextWriter(Random& random, std::string& out) : random_(random), out_(out) {}

    void sentence() {
        // Remembered so that the capital goes to this sentence's first word and not to the
        // paragraph's.
        const std::size_t start = out_.size();
        const std::size_t words = random_.between(4, 16);
        for (std::size_t w = 0; w < words; ++w) {
            if (w > 0)
                out_.push_back(' ');
            openTags();
            word();
            // The last-word flag is what lets a bold run outlive its sentence.
            closeTags(w + 1 == words);
            if (w + 1 < words && random_.chance(0.08))
                out_.push_back(',');
        }
        // Skips any tags opened before the first word, so "<b>word" gets its capital on the letter
        // after "<b>".
        capitaliseAt(out_, start + firstLetterOffset(start));
        out_.append(random_.chance(0.1) ? "!" : ".");
    }

    // A paragraph of about `bytes` bytes, ended by CR LF. Bold or italic runs may stay open into the
    // next paragraph.
    void paragraph(std::size_t bytes) {
        // The target is fixed before writing and checked only between sentences, so a paragraph
        // always holds at least one sentence and overshoots by up to one sentence; bytes of 0
        // still gives one sentence.
        const std::size_t end = out_.size() + bytes;
        sentence();
        while (out_.size() < end) {
            out_.push_back(' ');
            sentence();
        }
        out_.append(CrLf);
    }

    void plant(std::string_view phrase, bool capitalised) {
        const std::size_t at = out_.size();
        out_.append(phrase);
        if (capitalised)
            capitaliseAt(out_, at);
    }

    // Closes whatever is still open on a line of its own, so that the article's markup is balanced.
    void finish() {
        if (boldOpen_)
            out_.append(random_.chance(0.9) ? "</b>" : "</B>");
        if (italicOpen_)
            out_.append("</i>");
        // The line break follows only when something was closed, so a balanced paragraph gets no
        // empty line.
        if (boldOpen_ || italicOpen_)
            out_.append(CrLf);
        boldOpen_ = italicOpen_ = false;
        boldWords_ = italicWords_ = 0;
    }

private:
    // Counts the bytes taken by complete leading tags; a '<' with no '>' after it stops the scan
    // there.
    std::size_t firstLetterOffset(std::size_t start) const {
        std::size_t k = start;
        while (k < out_.size() && out_[k] == '<') {
            const std::size_t close = out_.find('>', k);
            if (close == std::string::npos)
                break;
            k = close + 1;
        }
        return k - start;
    }

    void word() {
        // About 3% of words are Latin names, 2% of the rest are numbers from 1 to 2005, and the
        // remainder are Russian words favouring the frequent ones.
        if (random_.chance(0.03))
            out_.append(random_.pick(Vocabulary::instance().latinWords));
        else if (random_.chance(0.02))
            out_.append(std::to_string(random_.between(1, 2005)));
        else
            out_.append(random_.pickSkewed(Vocabulary::instance().words));
    }

    void openTags() {
        // At most one run opens per word, and italic is tried only when bold did not open here.
        if (!boldOpen_ && random_.chance(0.025)) {
            out_.append(random_.chance(0.95) ? "<b>" : "<B>");
            boldOpen_ = true;
            boldWords_ = random_.between(1, 5);
        } else if (!italicOpen_ && random_.chance(0.012)) {
            out_.append(random_.chance(0.95) ? "<i>" : "<I>");
            italicOpen_ = true;
            italicWords_ = random_.between(1, 8);
        }
    }

    void closeTags(bool lastWordOfSentence) {
        // Runs mostly end with their words; now and then one goes on past the end of the line.
        if (boldOpen_ && --boldWords_ == 0 && !(lastWordOfSentence && random_.chance(0.3))) {
            out_.append("</b>");
            boldOpen_ = false;
        }
        if (italicOpen_ && --italicWords_ == 0) {
            out_.append("</i>");
            italicOpen_ = false;
        }
    }

    // TextWriter owns neither; the generator and the buffer must outlive it.
    Random& random_;
    std::string& out_;
    bool boldOpen_ = false, italicOpen_ = false;
    std::size_t boldWords_ = 0, italicWords_ = 0;
};

class CatalogueWriter {
public:
    // Each disc gets its own seed, so seed 2004 and disc 3 give 2004 × 1000003 + 3 = 2004006015.
    // random_ and out_ are declared before text_, so they exist when text_ binds to them.
    CatalogueWriter(const CorpusOptions& options, int disc)
        : options_(options), disc_(disc),
          random_(options.seed * 1000003ULL + static_cast<std::uint64_t>(disc)), text_(random_, out_) {
        // Per-entry chances from the wanted totals: the defaults give 30000 / (200 × 500) = 0.3
        // and 12 / 100000 = 0.00012. A zero total gives chance 0 rather than a division by zero.
        const double total = static_cast<double>(options.discs) * options.entriesPerDisc;
        frequentChance_ = total > 0 ? options.frequentHits / total : 0;
        rareChance_ = total > 0 ? options.rareHits / total : 0;
        out_.reserve(static_cast<std::size_t>(options.entriesPerDisc) * (options.articleBytes + 80));
    }

    std::string write() {
        const Vocabulary& v = Vocabulary::instance();
        // Sections start at a random one and then cycle in order.
        std::size_t sectionAt = random_.below(v.sections.size());
        while (entries_ < options_.entriesPerDisc) {
            const std::string& section = v.sections[sectionAt++ % v.sections.size()];
            levelLine(1, section);
            if (random_.chance(0.08))
                entry(1);
            const std::size_t genres = random_.between(1, 6);
            // Every loop rechecks the count, and entry() is the only place that raises it, so a
            // disc ends with exactly entriesPerDisc entries.
            for (std::size_t g = 0; g < genres && entries_ < options_.entriesPerDisc; ++g) {
                levelLine(2, random_.pick(v.genres));
                if (random_.chance(0.12))
                    entry(2);
                const std::size_t titles = random_.between(1, 12);
                for (std::size_t t = 0; t < titles && entries_ < options_.entriesPerDisc; ++t) {
                    levelLine(3, title());
                    entry(3);
                    // Sixty per cent of titles have no sub-entries; the rest have one to four.
                    const std::size_t subs = random_.chance(0.6) ? 0 : random_.between(1, 4);
                    for (std::size_t s = 0; s < subs && entries_ < options_.entriesPerDisc; ++s) {
                        // A sub-entry named with the frequent word; its article then skips the
                        // planted sentence.
                        const bool planted = random_.chance(frequentChance_ * 0.3);
                        levelLine(4, planted ? cp1251::encode(u"Дополнение") : random_.pick(v.subEntries));
                        entry(4, planted);
                    }
                }
            }
        }
        // The buffer is handed over by move, so a writer serves one call of write().
        return std::move(out_);
    }

private:
    // A single digit, e.g. "<3>Title\r\n", which holds for levels 1 to 9.
    void levelLine(int level, std::string_view name) {
        out_.push_back('<');
        out_.push_back(static_cast<char>('0' + level));
        out_.push_back('>');
        out_.append(name);
        out_.append(CrLf);
    }

    std::string title() {
        const Vocabulary& v = Vocabulary::instance();
        // After the name, 20% of titles get a sequel number from 2 to 4, and 15% of the others a
        // Latin prefix, e.g. "Name: adjective noun".
        std::string t = random_.pick(v.titleFirst) + " " + random_.pick(v.titleSecond);
        if (random_.chance(0.2))
            t += " " + std::to_string(random_.between(2, 4));
        else if (random_.chance(0.15))
            t = random_.pick(v.latinWords) + ": " + t;
        return t;
    }

    std::size_t articleSize() {
        // The disc's tenth entry on disc 1 is the largest article of the set, with a line over 64 KB.
        if (disc_ == 1 && entries_ == 9)
            return 200 * 1024;
        // One article in 2500 is large, from 30 to 200 KB.
        if (random_.chance(1.0 / 2500))
            return random_.between(30 * 1024, 200 * 1024);
        const double mean = static_cast<double>(options_.articleBytes);
        // From 0.2 to 1.8 times the mean, averaging the mean: 1536 gives 307 to 2764 bytes.
        return static_cast<std::size_t>(mean * (0.2 + 1.6 * random_.unit()));
    }

    void entry(int level, bool titleHoldsFrequent = false) {
        out_.append("<c>\r\n");
        const std::size_t size = articleSize();
        const std::size_t end = out_.size() + size;
        const bool large = size >= 30 * 1024;
        // A long line is a first paragraph of 65 to 96 KB, always over 65536 bytes; on a 30 KB
        // article it takes the article past its planned size.
        const bool longLine = (disc_ == 1 && entries_ == 9) || (large && random_.chance(0.1));
        const bool frequent =
            !titleHoldsFrequent && random_.chance(frequentChance_ * (level == 4 ? 0.7 : 1.0));
        const bool rare = random_.chance(rareChance_);
        std::size_t paragraphs = 0;
        while (out_.size() < end) {
            if (paragraphs > 0 && random_.chance(0.2))
                out_.append(CrLf);
            if (longLine && paragraphs == 0) {
                text_.paragraph(random_.between(65 * 1024, 96 * 1024));
            } else {
                // Guards against unsigned wrap-around when the last paragraph overshot the end.
                const std::size_t remaining = end > out_.size() ? end - out_.size() : 0;
                // Capped by what is left but never under 40 bytes, so with 10 bytes left the
                // paragraph still asks for 40.
                text_.paragraph(std::max<std::size_t>(40, std::min(remaining, random_.between(120, 700))));
            }
            if (paragraphs == 0 && frequent) {
                const bool capital = random_.chance(0.5);
                text_.plant(FrequentPlant(capital), capital);
                out_.append(". ");
                text_.paragraph(80);
            }
            if (paragraphs == 0 && rare) {
                text_.plant(cp1251::encode(RarePhrase16), false);
                out_.append(" ");
                text_.paragraph(60);
            }
            ++paragraphs;
        }
        // Closes runs still open, so each article's markup is balanced before "</c>".
        text_.finish();
        out_.append("</c>\r\n");
        ++entries_;
    }

    static std::string FrequentPlant(bool capital) {
        return cp1251::encode(capital ? u"Официальное дополнение к игре" : u"официальное дополнение к игре");
    }

    const CorpusOptions& options_;
    int disc_;
    Random random_;
    std::string out_;
    TextWriter text_;
    int entries_ = 0;
    double frequentChance_ = 0, rareChance_ = 0;
};

} // namespace

// Lower case, while half the frequent plants start with a capital.
std::string frequentPhrase() {
    return cp1251::encode(u"дополнение");
}
std::string rarePhrase() {
    return cp1251::encode(u"сокровища атлантиды");
}

// Disc 87 gives "CD 87) Март 2004.gdf": (87 − 1) % 12 = 2 picks the third month, and 1997 + 86 /
// 12 = 2004.
std::string discFileName(int disc) {
    static const std::u16string_view months[] = {u"Январь",   u"Февраль", u"Март",   u"Апрель",
                                                 u"Май",      u"Июнь",    u"Июль",   u"Август",
                                                 u"Сентябрь", u"Октябрь", u"Ноябрь", u"Декабрь"};
    std::u16string name = u"CD ";
    // Decimal digits are ASCII, so each byte maps to the same UTF-16 unit.
    for (char c : std::to_string(disc))
        name.push_back(static_cast<char16_t>(c));
    name += u") ";
    name += months[static_cast<std::size_t>((disc - 1) % 12)];
    name += u" ";
    for (char c : std::to_string(1997 + (disc - 1) / 12))
        name.push_back(static_cast<char16_t>(c));
    name += u".gdf";
    // To UTF-8, as file names are on this system.
    std::string utf8;
    // Cyrillic letters lie below 0x800 and take the two-byte form; the strings here hold nothing
    // outside the Basic Multilingual Plane.
    for (char16_t ch : name) {
        if (ch < 0x80) {
            utf8.push_back(static_cast<char>(ch));
        } else if (ch < 0x800) {
            utf8.push_back(static_cast<char>(0xC0 | (ch >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        } else {
            utf8.push_back(static_cast<char>(0xE0 | (ch >> 12)));
            utf8.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
            utf8.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
        }
    }
    return utf8;
}

std::string catalogueText(const CorpusOptions& options, int disc) {
    return CatalogueWriter(options, disc).write();
}

std::string codesText(const CorpusOptions& options) {
    // Uses only the seed and the game count, so the codes file does not change with the number of
    // discs.
    Random random(options.seed ^ 0xC0DE5ULL);
    const Vocabulary& v = Vocabulary::instance();
    std::string out;
    out.reserve(static_cast<std::size_t>(options.games) * 400);
    TextWriter text(random, out);
    static const char* const cheats[] = {
        "IDDQD",  "IDKFA",   "GODMODE", "SHOWMETHEMONEY", "POWEROVERWHELMING",
        "NOCLIP", "GIVEALL", "BIGHEAD", "TURBO",          "LEVELSKIP"};
    for (int g = 0; g < options.games; ++g) {
        out.append("<1>");
        if (random.chance(0.3))
            out.append(random.pick(v.latinWords) + " ");
        out.append(random.pick(v.titleFirst) + " " + random.pick(v.titleSecond));
        if (random.chance(0.3))
            out.append(" " + std::to_string(random.between(2, 5)));
        out.append(CrLf);
        if (random.chance(0.05))
            out.append("<2>" + random.pick(v.genres) + CrLf);
        out.append(random.chance(0.9) ? "<c>\r\n" : "<C>\r\n");
        const std::size_t lines = random.between(1, 10);
        for (std::size_t l = 0; l < lines; ++l) {
            // Each line is a cheat with its description (40%), then underlined text, an empty line
            // or a plain paragraph.
            if (random.chance(0.4)) {
                out.append("<b>");
                out.append(cheats[random.below(std::size(cheats))]);
                out.append("</b> - ");
                text.sentence();
                out.append(CrLf);
            } else if (random.chance(0.2)) {
                out.append("<u>");
                text.sentence();
                out.append("</u>\r\n");
            } else if (random.chance(0.1)) {
                out.append(CrLf);
            } else {
                text.paragraph(random.between(40, 300));
            }
            // Closes runs at every line, so no markup spans two codes lines.
            text.finish();
        }
        out.append(random.chance(0.9) ? "</c>\r\n" : "</C>\r\n");
    }
    return out;
}

std::uint64_t writeDataFolder(const std::filesystem::path& folder, const CorpusOptions& options) {
    std::filesystem::create_directories(folder);
    std::uint64_t bytes = 0;
    auto save = [](const std::filesystem::path& path, const std::string& text) {
        // Binary, so CR LF ends and Windows-1251 bytes go out unchanged; a failed open or write
        // shows in the stream state and throws.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!file)
            throw std::runtime_error("cannot write " + path.string());
    };
    for (int disc = 1; disc <= options.discs; ++disc) {
        const std::string text = catalogueText(options, disc);
        save(folder / discFileName(disc), text);
        // Only catalogue bytes are counted; the codes file is left out.
        bytes += text.size();
    }
    save(folder / "vozez.dat", codesText(options));
    return bytes;
}

// Any change of option gives a different line, and the benchmark corpus uses this to decide
// whether to regenerate.
std::string describe(const CorpusOptions& options) {
    std::ostringstream line;
    line << "discs=" << options.discs << " entries=" << options.entriesPerDisc
         << " article=" << options.articleBytes << " games=" << options.games << " seed=" << options.seed
         << " frequent=" << options.frequentHits << " rare=" << options.rareHits << " format=3";
    return line.str();
}

} // namespace corpus
