// Showing the largest article: its markup and a coloured phrase, then the pane that displays it.
#include "BenchCorpus.h"
#include "Benchmarks.h"
#include "catalogue/ArticleMarkup.h"
#include "mainwindow/ArticleView.h"
#include "textfiles/CodePage.h"
#include "widgets/TextPane.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>
#include <QTextEdit>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

std::size_t longestLine(const Article& article) {
    std::size_t longest = 0;
    article.forEachLine([&](std::string_view line) { longest = std::max(longest, line.size()); });
    return longest;
}

// The largest article of the corpus; with `shortLines`, the largest whose lines are all under 64 KB.
Article findLargest(bool shortLines) {
    const Catalogues& catalogues = BenchCorpus::instance().catalogues();
    Article best;
    for (std::size_t d = 1; d <= catalogues.discCount(); ++d)
        for (std::size_t i = 1; i < catalogues[d].size(); ++i) {
            const Article& a = catalogues[d][i].Content;
            if ((best.isNull() || a.bytes().size() > best.bytes().size()) &&
                (!shortLines || longestLine(a) < 65536))
                best = a;
        }
    return best;
}

const Article& largestArticle() {
    static const Article largest = findLargest(false);
    return largest;
}

const Article& largestWithShortLines() {
    static const Article largest = findLargest(true);
    return largest;
}

// A word the article uses often, so that many runs turn red.
const PhraseMatcher& colouredPhrase() {
    static const PhraseMatcher phrase(cp1251::encode(u"игра"), false);
    return phrase;
}

void describe(benchmark::State& state, const Article& article, const RenderedArticle& rendered) {
    std::size_t red = 0;
    for (auto style : rendered.styles)
        red += (style & Red) != 0;
    state.counters["article_KB"] = static_cast<double>(article.bytes().size()) / 1024.0;
    state.counters["longest_line_KB"] = static_cast<double>(longestLine(article)) / 1024.0;
    state.counters["red_chars"] = static_cast<double>(red);
}

void render(benchmark::State& state) {
    const Article& article = largestArticle();
    RenderedArticle rendered;
    for (auto _ : state)
        rendered = renderArticle(article.lines(), &colouredPhrase());
    describe(state, article, rendered);
}

struct Pane {
    TextPane edit;
    explicit Pane(bool visible = true) {
        setUpArticlePane(edit);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(13);
        edit.setFont(font);
        edit.setReadOnly(true);
        edit.resize(560, 600);
        if (visible)
            edit.show();
    }
};

void show(benchmark::State& state, const Article& article, bool visible) {
    const RenderedArticle rendered = renderArticle(article.lines(), &colouredPhrase());
    Pane pane(visible);
    for (auto _ : state)
        showArticle(pane.edit, rendered);
    describe(state, article, rendered);
}

// What selecting the entry costs the window: render, fill the pane with repainting suspended, then paint
// the pane.
void selectAndPaint(benchmark::State& state) {
    const Article& article = largestArticle();
    Pane pane;
    for (auto _ : state) {
        pane.edit.setUpdatesEnabled(false);
        showArticle(pane.edit, renderArticle(article.lines(), &colouredPhrase()));
        pane.edit.setUpdatesEnabled(true);
        benchmark::DoNotOptimize(pane.edit.grab().width());
    }
    describe(state, article, renderArticle(article.lines(), &colouredPhrase()));
}

// An article of `kilobytes` KB in lines of about 100 characters, with bold and italic runs.
std::string syntheticArticle(std::size_t kilobytes) {
    std::string text;
    for (int line = 0; text.size() < kilobytes * 1024; ++line)
        text +=
            "Line " + std::to_string(line) +
            " of the article <b>with bold</b> and <i>italic</i> words, long enough to wrap once or twice\n";
    return text;
}

// Time to the first paint of an article of a given length: render, the pane's first fill and the
// paint of the pane. The rest of the article goes in afterwards from the event loop (whole_ms).
void firstPaintByLength(benchmark::State& state) {
    const std::string text = syntheticArticle(static_cast<std::size_t>(state.range(0)));
    std::vector<std::string_view> lines;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(std::string_view(text).substr(from, end - from));
        from = end + 1;
    }
    Pane pane;
    double wholeMs = 0;
    for (auto _ : state) {
        pane.edit.setUpdatesEnabled(false);
        showArticle(pane.edit, renderArticle(lines, &colouredPhrase()));
        pane.edit.setUpdatesEnabled(true);
        benchmark::DoNotOptimize(pane.edit.grab().width());
        state.PauseTiming();
        QElapsedTimer whole;
        whole.start();
        while (!pane.edit.isWhole())
            QCoreApplication::processEvents();
        wholeMs = std::max(wholeMs, static_cast<double>(whole.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    state.counters["article_KB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["whole_ms"] = wholeMs;
}

} // namespace

void registerArticleBenchmarks() {
    benchmark::RegisterBenchmark("Article/first_paint_by_length_KB", firstPaintByLength)
        ->Arg(20)
        ->Arg(200)
        ->Arg(2000)
        ->Arg(20000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Article/render_largest", render)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Article/show_largest_in_pane",
                                 [](benchmark::State& state) { show(state, largestArticle(), true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // Where the time goes: the same without the pane on screen (no layout), and the largest article
    // without a line over 64 KB.
    benchmark::RegisterBenchmark("Article/show_largest_in_hidden_pane",
                                 [](benchmark::State& state) { show(state, largestArticle(), false); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Article/show_largest_with_short_lines_in_pane",
                                 [](benchmark::State& state) { show(state, largestWithShortLines(), true); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Article/select_largest_render_show_paint", selectAndPaint)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}
