#include "catalogue/ArticleMarkup.h"

#include "textfiles/CodePage.h"
#include "textfiles/MarkupTags.h"

#include <algorithm>

namespace {

bool equalsIgnoringCase(char a, char b) {
    return cp1251::upper(static_cast<unsigned char>(a)) == cp1251::upper(static_cast<unsigned char>(b));
}

RenderedArticle applyBold(std::string_view in) {
    RenderedArticle out;
    out.text.reserve(in.size());
    std::size_t p = 0;
    for (;;) {
        const std::size_t a = findTag(in, "<b>", p);
        if (a == std::string_view::npos)
            break;
        const std::size_t z = findTag(in, "</b>", a);
        if (z == std::string_view::npos)
            break;
        out.text.append(in.substr(p, a - p));
        out.text.append(in.substr(a + 3, z - a - 3));
        out.styles.resize(out.text.size() - (z - a - 3), Plain);
        out.styles.resize(out.text.size(), Bold);
        p = z + 4;
    }
    out.text.append(in.substr(p));
    out.styles.resize(out.text.size(), Plain);
    return out;
}

// The italic rounds on a linked list of characters, so that removing tags costs nothing. Each round's
// search for "<i>" starts where the previous round left the text unchanged, and its search for "</i>"
// where the previous round's search stopped, less the three characters before the closing tag taken out
// (they may begin a new one with what followed it). A "</i>" that taking the opening tag out formed begins
// before where the next "<i>" can. The italic ranges are noted as their two ends and laid over the text
// once, at the end.
class ItalicPass {
public:
    explicit ItalicPass(RenderedArticle& article) : a_(article) {
        const auto n = static_cast<Index>(a_.text.size());
        next_.resize(static_cast<std::size_t>(n));
        prev_.resize(static_cast<std::size_t>(n));
        for (Index i = 0; i < n; ++i) {
            next_[static_cast<std::size_t>(i)] = i + 1 < n ? i + 1 : End;
            prev_[static_cast<std::size_t>(i)] = i - 1;
        }
        head_ = n > 0 ? 0 : End;
        italic_.assign(static_cast<std::size_t>(n) + 1, 0);
    }

    void run() {
        Index from = head_;
        // Where the previous round leaves the next one's search for "</i>": no closing tag begins between
        // the next "<i>" and this character; End when there is none at all.
        Index closeFrom = head_;
        for (;;) {
            const Index s = find("<i>", from);
            if (s == End || closeFrom == End)
                break;
            // Characters keep their order in the list: their indices compare as their places do.
            const Index e = find("</i>", std::max(s, closeFrom));
            if (e == End)
                break;
            const Index afterClose = step(e, 4);
            ++italic_[static_cast<std::size_t>(s)];
            --italic_[afterClose == End ? italic_.size() - 1 : static_cast<std::size_t>(afterClose)];
            const Index beforeOpen = prev(s);
            remove(s, 3);
            remove(e, 4);
            closeFrom = afterClose == End ? End : back(afterClose, 3);
            // No "<i>" began before the removed tag; one may now begin up to two characters before it.
            from = beforeOpen == End ? head_ : beforeOpen;
            if (from != End && prev(from) != End)
                from = prev(from);
        }
        compact();
    }

private:
    using Index = std::int32_t;
    static constexpr Index End = -1;

    Index next(Index i) const { return next_[static_cast<std::size_t>(i)]; }
    Index prev(Index i) const { return i == End ? End : prev_[static_cast<std::size_t>(i)]; }
    Index step(Index i, int count) const {
        while (i != End && count-- > 0)
            i = next(i);
        return i;
    }

    bool tagAt(Index i, std::string_view tag) const {
        for (char c : tag) {
            if (i == End || !equalsIgnoringCase(a_.text[static_cast<std::size_t>(i)], c))
                return false;
            i = next(i);
        }
        return true;
    }

    Index find(std::string_view tag, Index from) const {
        for (Index i = from; i != End; i = next(i))
            if (a_.text[static_cast<std::size_t>(i)] == '<' && tagAt(i, tag))
                return i;
        return End;
    }

    // `count` characters back from i (fewer at the head).
    Index back(Index i, int count) const {
        while (count-- > 0 && prev(i) != End)
            i = prev(i);
        return i;
    }

    void remove(Index first, int count) {
        const Index before = prev(first);
        const Index after = step(first, count);
        if (before == End)
            head_ = after;
        else
            next_[static_cast<std::size_t>(before)] = after;
        if (after != End)
            prev_[static_cast<std::size_t>(after)] = before;
        removedAny_ = true;
    }

    // The text without the removed tags, italic where the ranges noted lie over it.
    void compact() {
        if (!removedAny_)
            return;
        std::string text;
        std::vector<std::uint8_t> styles;
        text.reserve(a_.text.size());
        styles.reserve(a_.text.size());
        Index depth = 0;
        Index at = 0; // the ranges' ends are summed up to here
        for (Index i = head_; i != End; i = next(i)) {
            for (; at <= i; ++at)
                depth += italic_[static_cast<std::size_t>(at)];
            text.push_back(a_.text[static_cast<std::size_t>(i)]);
            styles.push_back(static_cast<std::uint8_t>(a_.styles[static_cast<std::size_t>(i)] |
                                                       (depth > 0 ? Italic : Plain)));
        }
        a_.text = std::move(text);
        a_.styles = std::move(styles);
    }

    RenderedArticle& a_;
    std::vector<Index> next_, prev_;
    std::vector<Index> italic_; // +1 where an italic range begins, -1 just after it ends
    Index head_ = End;
    bool removedAny_ = false;
};

void colourPhrase(RenderedArticle& article, const PhraseMatcher& phrase) {
    if (phrase.size() == 0)
        return;
    // Occurrences come in order and may overlap: each byte is coloured once.
    std::size_t coloured = 0;
    for (std::size_t at = phrase.find(article.text, 0); at != std::string_view::npos;
         at = phrase.find(article.text, at + 1)) {
        for (std::size_t k = std::max(at, coloured); k < at + phrase.size(); ++k)
            article.styles[k] |= Red;
        coloured = at + phrase.size();
    }
}

} // namespace

RenderedArticle renderArticle(const std::vector<std::string_view>& lines, const PhraseMatcher* phrase) {
    std::string joined;
    std::size_t size = 0;
    for (auto line : lines)
        size += line.size() + 1;
    joined.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined.push_back('\n');
        joined.append(lines[i]);
    }
    RenderedArticle article = applyBold(joined);
    // The italic rounds need their linked list only when there is a pair to find.
    if (const std::size_t open = findTag(article.text, "<i>", 0);
        open != std::string_view::npos && findTag(article.text, "</i>", open) != std::string_view::npos)
        ItalicPass(article).run();
    if (phrase != nullptr)
        colourPhrase(article, *phrase);
    return article;
}
