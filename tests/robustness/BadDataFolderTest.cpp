// The program started on data folders that hold bad or strange things: it starts, shows what it could
// read, survives every action on it, and writes its settings when closed.
#include "ProgramFolder.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "textfiles/ProfileFile.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Because "CD 2)" is numbered lower than the "CD 3)" bad discs, those bad discs come first in the
// expected lists and are the ones shown on start.
const std::string GoodDisc = "CD 2) Хороший.gdf";

// One bad data folder: prepare builds it, and the remaining fields are what the started window
// must show.
struct FolderCase {
    const char* name;
    std::function<void(const ProgramFolder&)> prepare;
    QStringList discs;     // the disc list, newest first
    QStringList firstTree; // the top-level captions of the first disc's tree
    QString firstArticle;  // the article of the first tree's first node ("" when it has none)
    int games;             // the games the codes view lists; -1 when the codes view is not offered
};

void writeGoodDisc(const ProgramFolder& folder) {
    folder.writeData(GoodDisc, catalogueWithEntry(u"Игры", u"Текст"));
}

// Each case writes the good disc beside its bad thing unless it says otherwise.
const FolderCase Cases[] = {
    {"emptyCatalogue",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // An empty catalogue is still listed as a disc; as the first disc it gives an empty tree.
         f.writeData("CD 3) Пустой.gdf", "");
     },
     {"CD 3) Пустой", "CD 2) Хороший"},
     {},
     "",
     -1},
    {"catalogueOfOnlyAByteOrderMark",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // A byte order mark alone gives a listed disc with no entries.
         f.writeData("CD 3) BOM.gdf", "\xEF\xBB\xBF");
     },
     {"CD 3) BOM", "CD 2) Хороший"},
     {},
     "",
     -1},
    {"catalogueWithNulBytes",
     [](const ProgramFolder& f) {
         // The s suffix makes a std::string that keeps the NUL bytes, which a plain literal would
         // end at; the expected captions keep them as QChar(0), and the second entry's name is a
         // single NUL.
         f.writeData("CD 3) NUL.gdf",
                     "<1>Nu\0ll\r\n<c>\r\nli\0ne\r\n</c>\r\n<1>\0\r\n<c>\r\n\0\r\n</c>\r\n"s);
     },
     {"CD 3) NUL"},
     {QString("Nu") + QChar(0) + "ll", QString(QChar(0))},
     QString("li") + QChar(0) + "ne",
     -1},
    {"catalogueCutShortByByte1A",
     [](const ProgramFolder& f) {
         // Only the entry before 1A is read; "После" never appears.
         f.writeData("CD 3) EOF.gdf",
                     catalogueWithEntry(u"До", u"Раз") + "\x1A" + catalogueWithEntry(u"После", u"Два"));
     },
     {"CD 3) EOF"},
     {"До"},
     "Раз",
     -1},
    {"catalogueWithAnOpenBlockAtTheEnd",
     [](const ProgramFolder& f) { f.writeData("CD 3) Open.gdf", "<1>Open\r\n<c>\r\nline one\r\nline two"); },
     {"CD 3) Open"},
     {"Open"},
     "line one\nline two",
     -1},
    {"catalogueWithLoneCarriageReturns",
     [](const ProgramFolder& f) { f.writeData("CD 3) Mac.gdf", "<1>Mac\r<c>\rtext\r</c>\r"); },
     {"CD 3) Mac"},
     {},
     "",
     -1},
    {"folderNamedLikeACatalogue",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // A folder ending in .gdf is not listed, and the catalogue inside it is not read either.
         fs::create_directories(f.data() / "CD 9) Папка.gdf");
         f.writeData("CD 9) Папка.gdf/inner.gdf", catalogueWithEntry(u"Внутри", u"Текст"));
     },
     {"CD 2) Хороший"},
     {"Игры"},
     "Текст",
     -1},
    {"danglingLinkAndLinkLoops",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // The dangling link and both loops are left out of the list, while the link to the good
         // disc is listed by its own name and number, before disc 2.
         fs::create_symlink("nowhere.gdf", f.data() / "CD 7) Висячая.gdf");
         fs::create_symlink("CD 8) Петля.gdf", f.data() / "CD 8) Петля.gdf");
         fs::create_symlink("CD 9) Б.gdf", f.data() / "CD 9) А.gdf");
         fs::create_symlink("CD 9) А.gdf", f.data() / "CD 9) Б.gdf");
         fs::create_symlink(GoodDisc, f.data() / "CD 5) Ссылка.gdf");
         // A codes database that links to itself leaves the codes view unoffered (games is -1).
         fs::create_symlink("vozez.dat", f.data() / "vozez.dat");
     },
     {"CD 5) Ссылка", "CD 2) Хороший"},
     {"Игры"},
     "Текст",
     -1},
    {"fileNameInWindows1251Bytes",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // A file name that is not valid UTF-8 is still listed, under the name given in the
         // expected list.
         f.writeData(std::string("CD 8) \xCC\xE0\xF0\xF2.gdf"), catalogueWithEntry(u"Март", u"Весна"));
     },
     {"CD 8) Март", "CD 2) Хороший"},
     {"Март"},
     "Весна",
     -1},
    {"discNamesWithoutNumbers",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // The expected order puts numbered discs first, 12 before 2. Names without a usable
         // number follow in ascending text order, including the one whose number is too long.
         for (const char* name :
              {"Бонус.gdf", "CD x) Буквы.gdf", "CD 9 без скобки.gdf", "ab).gdf", "CD 12) Двенадцать.gdf",
               "CD -) Минус.gdf", "CD 99999999999999999999) Огромный.gdf"})
             f.writeData(name, catalogueWithEntry(u"Игры", u"Текст"));
     },
     {"CD 12) Двенадцать", "CD 2) Хороший", "CD -) Минус", "CD 9 без скобки",
      "CD 99999999999999999999) Огромный", "CD x) Буквы", "ab)", "Бонус"},
     {"Игры"},
     "Текст",
     -1},
    {"noDataFolder", [](const ProgramFolder& f) { fs::remove(f.data()); }, {}, {}, "", -1},
    {"dataFolderThatIsAFile",
     [](const ProgramFolder& f) {
         fs::remove(f.data());
         // The data path is a file holding a good catalogue, yet no disc is listed.
         writeFile(f.data(), catalogueWithEntry(u"Игры", u"Текст"));
     },
     {},
     {},
     "",
     -1},
    {"dataFolderThatIsADanglingLink",
     [](const ProgramFolder& f) {
         fs::remove(f.data());
         fs::create_symlink("elsewhere", f.data());
     },
     {},
     {},
     "",
     -1},
    {"emptyCodesDatabase",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // An empty codes database offers the codes view with no games.
         f.writeData("vozez.dat", "");
     },
     {"CD 2) Хороший"},
     {"Игры"},
     "Текст",
     0},
    {"codesDatabaseWithNulBytesAndByte1A",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // Only "Ga\0me" and "Second" are expected; the 1A inside Second's article ends the text,
         // so "Lost" is never read.
         f.writeData("vozez.dat", "<1>Ga\0me\r\n<c>\r\ncode\0\r\n</c>\r\n<1>Second\r\n<c>\r\n\x1A</c>\r\n"
                                  "<1>Lost\r\n<c>\r\n</c>\r\n"s);
     },
     {"CD 2) Хороший"},
     {"Игры"},
     "Текст",
     2},
    {"codesDatabaseOfOnlyAByteOrderMark",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         f.writeData("vozez.dat", "\xEF\xBB\xBF");
     },
     {"CD 2) Хороший"},
     {"Игры"},
     "Текст",
     0},
    {"folderNamedLikeTheCodesDatabase",
     [](const ProgramFolder& f) {
         writeGoodDisc(f);
         // A folder named like the codes database does not offer the codes view.
         fs::create_directories(f.data() / "vozez.dat");
     },
     {"CD 2) Хороший"},
     {"Игры"},
     "Текст",
     -1},
};

// gtest prints the parameter by its name rather than dumping the struct's bytes.
void PrintTo(const FolderCase& c, std::ostream* out) {
    *out << c.name;
}

class BadDataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(BadDataFolder, startsShowsWhatItCouldReadAndKeepsWorking) {
    const FolderCase& c = GetParam();
    ProgramFolder folder;
    ASSERT_TRUE(folder.isValid());
    c.prepare(folder);

    const auto form = folder.start();
    EXPECT_EQ(discList(*form), c.discs);
    // The first, newest disc is selected, or no item at all when there are no discs.
    EXPECT_EQ(form->ComboBox1->currentIndex(), c.discs.isEmpty() ? -1 : 0);
    EXPECT_EQ(topCaptions(*form), c.firstTree);
    if (!c.firstTree.isEmpty()) {
        // Selecting the first top-level node fills the article pane; an article's lines show
        // joined by "\n", as in the open-block case.
        form->TreeView1->setCurrentIndex(form->TreeView1->model()->index(0, 0));
        EXPECT_EQ(articleText(*form), c.firstArticle);
    }
    EXPECT_EQ(codesViewOffered(*form), c.games >= 0);
    if (c.games >= 0) {
        EXPECT_EQ(gameList(*form).size(), c.games);
    }

    // Every disc, the all-discs tree and a search, with every node selected: nothing may fail.
    int discsWithEntries = 0;
    for (int disc = 0; disc < form->ComboBox1->count(); ++disc) {
        pickDisc(*form, disc);
        // selectEveryNode gives the number of nodes it selected; discs where that is zero are not
        // counted.
        discsWithEntries += selectEveryNode(*form) > 0 ? 1 : 0;
    }
    form->CheckBox2->setChecked(true);
    // The all-discs tree must hold one top-level node per disc with entries.
    EXPECT_EQ(topCaptions(*form).size(), discsWithEntries);
    selectEveryNode(*form);
    form->CheckBox2->setChecked(false);
    // The phrase is saved as Find1 on close, as checked below.
    search(*form, QStringLiteral("е"));
    selectEveryNode(*form);
    if (codesViewOffered(*form)) {
        // Each game in the codes list is clicked between the two clicks on the codes button.
        form->Image_mag2kodClick();
        for (int game = 0; game < form->Frame_VOZez1->ListBox1->count(); ++game) {
            form->Frame_VOZez1->ListBox1->setCurrentRow(game);
            form->Frame_VOZez1->ListBox1Click();
        }
        form->Image_mag2kodClick();
    }

    form->close();
    const ProfileFile saved(folder.settings());
    // 200 is the width that is kept when no SplitterPos is read; none of these cases writes
    // settings.
    EXPECT_EQ(saved.readInteger("Boot", "SplitterPos", -1), 200);
    EXPECT_EQ(saved.readString("Boot", "Find1", ""), "\xE5"); // the phrase searched for, in Windows-1251
    // The VOZez key is written even when the codes view was never offered.
    EXPECT_TRUE(saved.hasKey("VOZez", "Active"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BadDataFolder, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
