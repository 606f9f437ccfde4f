// window_bench: what each action costs the window on files far beyond any real one: article lines of
// 1 and 10 MB with and without blanks, a 20 MB article (shown, copied and zoomed), level and game names
// of 1 MB, a disc of 200,000 entries, 100,000 entries under one parent, both in the all-discs tree,
// 100,000 names with a '%' under one parent, and a status path of 100 KB names.
//   window_bench [benchmark flags]
// Every case starts the window offscreen on a data folder of its own (made in a temporary folder). The
// time of an action is its handler plus the window's next paint, until control is back in the event
// loop. Work the pane leaves for later (filling and laying out beyond the first screen) runs from the
// event loop afterwards; the counter longest_step_ms is the longest single turn of the loop it took,
// whole_ms the time until the pane held the whole text.
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "textfiles/CodePage.h"
#include "widgets/TextZoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t KB = 1024;
constexpr std::size_t MB = 1024 * 1024;

// Words of the size articles use, with blanks between them.
std::string wordsOf(std::size_t size) {
    static const char* const words[] = {"игра", "уровень", "оружие", "секрет",
                                        "босс", "миссия",  "код",    "враг"};
    std::string text;
    text.reserve(size + 16);
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += cp1251::encode(
            std::u16string(reinterpret_cast<const char16_t*>(QString::fromUtf8(words[i % 8]).utf16())));
        text += ' ';
    }
    text.resize(size);
    return text;
}

std::string lettersOf(std::size_t size) {
    std::string text(size, 'x');
    for (std::size_t i = 0; i < size; i += 7)
        text[i] = static_cast<char>(0xE0 + i % 32); // Cyrillic small letters
    return text;
}

std::string entry(const std::string& levels, const std::string& article) {
    return levels + "<c>\r\n" + article + "\r\n</c>\r\n";
}

std::string level(int digit, const std::string& name) {
    return "<" + std::to_string(digit) + ">" + name + "\r\n";
}

// A window on a data folder of its own.
struct Window {
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;

    // `more`: further catalogues, by file name.
    Window(const std::string& catalogue, const std::string& codes,
           const std::map<std::string, std::string>& more = {}) {
        const std::string root = dir.path().toStdString();
        std::filesystem::create_directories(root + "/data");
        std::ofstream(root + "/data/CD 1) Disc.gdf", std::ios::binary) << catalogue;
        for (const auto& [name, bytes] : more)
            std::ofstream(root + "/data/" + name, std::ios::binary) << bytes;
        if (!codes.empty())
            std::ofstream(root + "/data/vozez.dat", std::ios::binary) << codes;
        form = std::make_unique<TForm1>(
            TForm1::Environment{dir.path() + QLatin1Char('/'), dir.path() + QStringLiteral("/rodadiva.ini")});
        form->resize(800, 600);
        form->show();
        QApplication::processEvents();
    }
};

QModelIndex findNode(const QAbstractItemModel* model, const QModelIndex& parent, const QString& prefix) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex node = model->index(row, 0, parent);
        if (node.data().toString().startsWith(prefix))
            return node;
        if (const QModelIndex found = findNode(model, node, prefix); found.isValid())
            return found;
    }
    return {};
}

void select(TForm1& form, const QString& prefix) {
    form.TreeView1->setCurrentIndex(findNode(form.TreeView1->model(), {}, prefix));
}

// Runs the event loop until `done` holds and a while longer, as the program's own loop runs; a timer that
// asks to fire every millisecond measures how long the loop was kept from answering: the longest gap
// between two of its firings, and the time until `done`.
struct Drain {
    double longestMs = 0;
    double doneMs = 0;
};

Drain drain(const std::function<bool()>& done) {
    Drain result;
    QEventLoop loop;
    QElapsedTimer total;
    total.start();
    qint64 lastTick = 0;
    qint64 doneAt = -1;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        const qint64 now = total.nsecsElapsed();
        result.longestMs = std::max(result.longestMs, static_cast<double>(now - lastTick) / 1e6);
        lastTick = now;
        if (doneAt < 0 && done()) {
            doneAt = now;
            result.doneMs = static_cast<double>(now) / 1e6;
        }
        if ((doneAt >= 0 && now - doneAt > 300'000'000) || now > 60'000'000'000)
            loop.quit();
    });
    probe.start();
    loop.exec();
    return result;
}

// One timed action: `act`, then the window's paint; `undo` (untimed) brings the window back.
void timeAction(
    benchmark::State& state, Window& window, const std::function<void()>& act,
    const std::function<void()>& undo, const std::function<bool()>& done = [] { return true; }) {
    Drain worst;
    for (auto _ : state) {
        undo();
        drain([] { return true; });
        QElapsedTimer timer;
        timer.start();
        act();
        window.form->repaint();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        const Drain after = drain(done);
        worst.longestMs = std::max(worst.longestMs, after.longestMs);
        worst.doneMs = std::max(worst.doneMs, after.doneMs);
    }
    state.counters["longest_step_ms"] = worst.longestMs;
    state.counters["whole_ms"] = worst.doneMs;
}

// The windows made so far, one per data folder; they go before the application does (closeWindows).
std::map<std::string, std::unique_ptr<Window>>& windows() {
    static std::map<std::string, std::unique_ptr<Window>> made;
    return made;
}

void closeWindows() {
    windows().clear();
}

Window& windowFor(const std::string& name, const std::function<Window*()>& make) {
    auto& slot = windows()[name];
    if (!slot)
        slot.reset(make());
    return *slot;
}

const std::string smallEntry = entry(level(1, "Small"), "small");

// Selecting an entry whose article is `article`; the pane must end up holding all of it.
void selectArticle(benchmark::State& state, const std::string& name, const std::string& article) {
    Window& window =
        windowFor(name, [&] { return new Window(smallEntry + entry(level(1, "Huge"), article), {}); });
    timeAction(
        state, window, [&] { select(*window.form, QStringLiteral("Huge")); },
        [&] { select(*window.form, QStringLiteral("Small")); },
        [&] { return window.form->RichEdit1->isWhole(); });
    state.counters["article_MB"] = static_cast<double>(article.size()) / MB;
}

// Copying the whole article with the pane's own copy.
void copyArticle(benchmark::State& state, const std::string& name, const std::string& article) {
    Window& window =
        windowFor(name, [&] { return new Window(smallEntry + entry(level(1, "Huge"), article), {}); });
    select(*window.form, QStringLiteral("Huge"));
    drain([&] { return window.form->RichEdit1->isWhole(); });
    window.form->RichEdit1->selectAll();
    timeAction(
        state, window, [&] { window.form->N1Click(); }, [] { QApplication::clipboard()->clear(); });
    state.counters["copied_MB"] = static_cast<double>(QApplication::clipboard()->text().size()) / MB;
}

// One step of the text zoom with the whole article in the pane, scrolled to its middle: the pane shows
// it again at the new size from the line that was in view.
void zoomArticle(benchmark::State& state, const std::string& name, const std::string& article) {
    Window& window =
        windowFor(name, [&] { return new Window(smallEntry + entry(level(1, "Huge"), article), {}); });
    TextPane& pane = *window.form->RichEdit1;
    const auto paneWhole = [&] { return pane.isWhole(); };
    select(*window.form, QStringLiteral("Huge"));
    timeAction(
        state, window, [&] { window.form->textZoom()->zoomIn(); },
        [&] {
            window.form->textZoom()->reset();
            drain(paneWhole);
            pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum() / 2);
        },
        paneWhole);
    window.form->textZoom()->reset();
    state.counters["article_MB"] = static_cast<double>(article.size()) / MB;
}

// Choosing the window's disc again: its tree is built and shown.
void timeChooseDisc(benchmark::State& state, Window& w) {
    timeAction(
        state, w, [&] { w.form->ComboBox1Change(); }, [&] { w.form->treeModel()->setTree({}); });
}

// The switch to the codes view (slide, list, pane, status line); the window is left on the catalogue.
void timeSwitchToCodes(benchmark::State& state, Window& w) {
    const auto backToCatalogue = [&] {
        if (w.form->Frame_VOZez1->isVisible())
            w.form->Image_mag2kodClick();
    };
    timeAction(
        state, w, [&] { w.form->Image_mag2kodClick(); }, backToCatalogue);
    backToCatalogue();
}

std::string hugeName() {
    return lettersOf(MB);
}

// Each case's article, made once.
const std::string& articleOf(const std::string& name, const std::function<std::string()>& make) {
    static std::map<std::string, std::string> made;
    auto found = made.find(name);
    if (found == made.end())
        found = made.emplace(name, make()).first;
    return found->second;
}

void registerAll() {
    const auto ms = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
    };
    struct ArticleCase {
        const char* name;
        std::function<std::string()> make;
    };
    static const ArticleCase articles[] = {
        {"line_1MB_blanks", [] { return wordsOf(MB); }},
        {"line_1MB_no_blanks", [] { return lettersOf(MB); }},
        {"line_10MB_blanks", [] { return wordsOf(10 * MB); }},
        {"line_10MB_no_blanks", [] { return lettersOf(10 * MB); }},
        {"article_20MB_in_lines",
         [] {
             std::string text;
             while (text.size() < 20 * MB)
                 text += wordsOf(100) + "\r\n";
             return text;
         }},
        {"italic_tags_2MB_nested",
         [] {
             std::string text;
             while (text.size() < MB)
                 text += "<i>";
             while (text.size() < 2 * MB)
                 text += "</i>";
             return text;
         }},
        {"article_200KB_in_lines",
         [] {
             std::string text;
             while (text.size() < 200 * KB)
                 text += wordsOf(300) + "<b>bold</b> <i>italic</i>\r\n";
             return text;
         }},
    };
    for (const ArticleCase& c : articles) {
        ms(benchmark::RegisterBenchmark(
            (std::string("Window/select_article_") + c.name).c_str(), [c](benchmark::State& state) {
                selectArticle(state, std::string("article_") + c.name, articleOf(c.name, c.make));
            }));
    }
    for (const ArticleCase& c : articles) {
        if (std::string_view(c.name) != "article_20MB_in_lines")
            continue;
        ms(benchmark::RegisterBenchmark(
            (std::string("Window/zoom_article_") + c.name).c_str(), [c](benchmark::State& state) {
                zoomArticle(state, std::string("article_") + c.name, articleOf(c.name, c.make));
            }));
    }
    for (const ArticleCase& c : articles) {
        ms(benchmark::RegisterBenchmark(
            (std::string("Window/copy_article_") + c.name).c_str(), [c](benchmark::State& state) {
                copyArticle(state, std::string("article_") + c.name, articleOf(c.name, c.make));
            }));
    }

    // A disc whose top name is 1 MB: choosing it shows the tree; selecting it writes the status line.
    const auto nameWindow = [] {
        return &windowFor("name_1MB", [] {
            return new Window(entry(level(1, "Big" + hugeName()), "article") +
                                  entry(level(1, "Small"), "small"),
                              entry(level(1, "Big" + hugeName()), "code") + entry(level(1, "Small"), "code"));
        });
    };
    ms(benchmark::RegisterBenchmark("Window/tree_shows_name_1MB", [nameWindow](benchmark::State& state) {
        Window& w = *nameWindow();
        timeChooseDisc(state, w);
    }));
    ms(benchmark::RegisterBenchmark("Window/select_name_1MB_status_line",
                                    [nameWindow](benchmark::State& state) {
                                        Window& w = *nameWindow();
                                        timeAction(
                                            state, w, [&] { select(*w.form, QStringLiteral("Big")); },
                                            [&] { select(*w.form, QStringLiteral("Small")); });
                                    }));
    ms(benchmark::RegisterBenchmark("Window/copy_name_1MB", [nameWindow](benchmark::State& state) {
        Window& w = *nameWindow();
        select(*w.form, QStringLiteral("Big"));
        timeAction(
            state, w, [&] { w.form->N2Click(); }, [] { QApplication::clipboard()->clear(); });
    }));
    // The codes view with a game name of 1 MB: the switch (slide, list, pane, status line), then
    // choosing the game with the filter box in typing mode (the name goes into the box).
    ms(benchmark::RegisterBenchmark("Window/switch_to_codes_game_1MB", [nameWindow](benchmark::State& state) {
        Window& w = *nameWindow();
        timeSwitchToCodes(state, w);
    }));
    ms(benchmark::RegisterBenchmark("Window/choose_game_1MB_into_filter_box",
                                    [nameWindow](benchmark::State& state) {
                                        Window& w = *nameWindow();
                                        TFrame_VOZez& frame = *w.form->Frame_VOZez1;
                                        if (!frame.isVisible())
                                            w.form->Image_mag2kodClick();
                                        timeAction(
                                            state, w,
                                            [&] {
                                                frame.ListBox1->setCurrentRow(0);
                                                frame.raiseListBox1MouseUp();
                                            },
                                            [&] {
                                                frame.ListBox1->setCurrentRow(1);
                                                frame.Edit1->setText(QString());
                                                frame.setFilterMode(TFrame_VOZez::FilterMode::Typing);
                                            });
                                        w.form->Image_mag2kodClick();
                                    }));
    ms(benchmark::RegisterBenchmark("Window/codes_pane_line_1MB", [](benchmark::State& state) {
        Window& w = windowFor("codes_line_1MB", [] {
            return new Window(smallEntry,
                              entry(level(1, "Small"), "code") + entry(level(1, "Huge"), lettersOf(MB)));
        });
        TFrame_VOZez& frame = *w.form->Frame_VOZez1;
        if (!frame.isVisible())
            w.form->Image_mag2kodClick();
        timeAction(
            state, w, [&] { frame.ListBox1->setCurrentRow(1); }, [&] { frame.ListBox1->setCurrentRow(0); },
            [&] { return frame.RichEdit1->isWhole(); });
        w.form->Image_mag2kodClick();
    }));

    // The status path of a node four levels deep whose names are each 100 KB.
    ms(benchmark::RegisterBenchmark("Window/select_status_path_4x100KB", [](benchmark::State& state) {
        Window& w = windowFor("path_100KB", [] {
            std::string levels;
            for (int d = 1; d <= 4; ++d)
                levels += level(d, (d == 4 ? "Deep" : "L") + lettersOf(100 * KB));
            return new Window(smallEntry + entry(levels, "deep"), {});
        });
        timeAction(
            state, w,
            [&] {
                QModelIndex node = w.form->TreeView1->model()->index(1, 0);
                while (w.form->TreeView1->model()->rowCount(node) > 0)
                    node = w.form->TreeView1->model()->index(0, 0, node);
                w.form->TreeView1->setCurrentIndex(node);
            },
            [&] { select(*w.form, QStringLiteral("Small")); });
    }));

    // Many entries: one disc of 200,000 entries (choosing it), 100,000 under one parent (choosing the
    // disc, opening the parent, moving to its last child).
    const auto manyEntries = [](int count, bool oneParent) {
        std::string catalogue;
        catalogue.reserve(static_cast<std::size_t>(count) * 40);
        for (int i = 0; i < count; ++i)
            catalogue += entry(oneParent ? level(1, "Parent") + level(2, "Entry " + std::to_string(i))
                                         : level(1, "Entry " + std::to_string(i)),
                               "article " + std::to_string(i));
        return catalogue;
    };
    ms(benchmark::RegisterBenchmark("Window/disc_of_200000_entries", [manyEntries](benchmark::State& state) {
        Window& w = windowFor("entries_200000", [&] { return new Window(manyEntries(200000, false), {}); });
        timeChooseDisc(state, w);
    }));
    ms(benchmark::RegisterBenchmark("Window/open_parent_of_100000_entries", [manyEntries](
                                                                                benchmark::State& state) {
        Window& w = windowFor("children_100000", [&] { return new Window(manyEntries(100000, true), {}); });
        timeAction(
            state, w,
            [&] {
                const QModelIndex parent = w.form->TreeView1->model()->index(0, 0);
                w.form->TreeView1->expand(parent);
                w.form->TreeView1->setCurrentIndex(w.form->TreeView1->model()->index(99999, 0, parent));
            },
            [&] { w.form->ComboBox1Change(); });
    }));
    // A codes database of 200,000 games: the switch to the codes view (list, pane, status line).
    ms(benchmark::RegisterBenchmark("Window/switch_to_codes_200000_games", [](benchmark::State& state) {
        Window& w = windowFor("games_200000", [] {
            std::string codes;
            for (int i = 0; i < 200000; ++i)
                codes += entry(level(1, "Game " + std::to_string(i)), "code " + std::to_string(i));
            return new Window(smallEntry, codes);
        });
        timeSwitchToCodes(state, w);
    }));
    // 100,000 names under one parent that each hold a '%' (the duplicate test reads them as text).
    ms(benchmark::RegisterBenchmark(
        "Window/disc_of_100000_percent_names_under_one_parent", [](benchmark::State& state) {
            Window& w = windowFor("percent_100000", [] {
                std::string catalogue = level(1, "Parent");
                for (int i = 0; i < 100000; ++i)
                    catalogue += entry(level(2, "Sale 50% no. " + std::to_string(i)), "article");
                return new Window(catalogue, {});
            });
            timeChooseDisc(state, w);
        }));
    // All discs in one tree, with both of them and a disc of ordinary size beside.
    ms(benchmark::RegisterBenchmark("Window/all_discs_with_300000_entries",
                                    [manyEntries](benchmark::State& state) {
                                        Window& w = windowFor("all_discs", [&] {
                                            return new Window(manyEntries(200000, false), {},
                                                              {{"CD 2) Disc.gdf", manyEntries(100000, true)},
                                                               {"CD 3) Disc.gdf", manyEntries(500, false)}});
                                        });
                                        timeAction(
                                            state, w, [&] { w.form->CheckBox2->setChecked(true); },
                                            [&] { w.form->CheckBox2->setChecked(false); });
                                        w.form->CheckBox2->setChecked(false);
                                    }));
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeWindows();
    return 0;
}
