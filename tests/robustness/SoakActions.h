#pragma once
// The soak's random user actions on a running main window: disc switches, typing in the disc list, the
// all-discs box, searches with and without hits, tree selections, copies, view switches, splitter drags
// and resizes. Shared by the soak test that CI runs and the long soak that scripts/soak.sh runs.
#include "ProgramFolder.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/Splitter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QTextEdit>
#include <QTreeView>
#include <cstddef>
#include <gtest/gtest.h>
#include <random>

// The bytes the program has allocated and not freed.
std::size_t heapInUse();

// Gives the memory the allocator keeps for reuse back to the system, so that the resident size counts
// only what is in use.
void releaseFreeMemory();

class SoakRun {
public:
    explicit SoakRun(TForm1& form, unsigned seed = 20240607) : form_(form), random_(seed) {}

    static constexpr int Kinds = 12;

    // What each kind of action does, for reports.
    static const char* kindName(int kind) {
        static const char* const names[Kinds] = {
            "choose a disc",      "type in the disc list", "all-discs box", "search for a caption",
            "search for nothing", "select a node",         "select a node", "copy",
            "switch views",       "drag the splitter",     "resize",        "search option box"};
        return kind >= 0 && kind < Kinds ? names[kind] : "?";
    }

    // One random action, giving its kind; act(kind) one of the given kind (0 to Kinds - 1), with random
    // details.
    int act() {
        const int kind = pick(Kinds);
        act(kind);
        return kind;
    }
    void act(int kind) {
        switch (kind) {
        case 0:
            pickDisc(form_, pick(form_.ComboBox1->count()));
            break;
        case 1:
            typeIntoDiscList();
            break;
        case 2:
            form_.CheckBox2->click();
            break;
        case 3:
            searchForACaption();
            break;
        case 4:
            searchForNothing();
            break;
        case 5:
        case 6:
            selectRandomNode();
            break;
        case 7:
            copy();
            break;
        case 8:
            switchView();
            break;
        case 9:
            dragSplitter();
            break;
        case 10:
            form_.resize(600 + pick(600), 200 + pick(600));
            break;
        case 11:
            (pick(2) ? form_.CheckBox1 : form_.CheckBox3)->click();
            break;
        }
        QApplication::processEvents();
    }

    // Brings the window back to the same state, so that two measurements compare like with like: the
    // catalogue view on the newest disc with its first node selected, the codes view on its first game,
    // at the design size, Qt's pixmap cache (which holds up to its fixed limit of style pictures for the
    // sizes seen) and the clipboard emptied.
    void settle() {
        if (form_.Frame_VOZez1->isVisible())
            form_.Image_mag2kodClick();
        form_.CheckBox2->setChecked(false);
        pickDisc(form_, 0);
        form_.TreeView1->setCurrentIndex(form_.TreeView1->model()->index(0, 0));
        // The status lines each view keeps for the other (a name of up to a megabyte): the catalogue's of
        // that first node, the codes view's of its first game.
        if (form_.Image_mag2kod_disabled == nullptr) {
            form_.Image_mag2kodClick();
            form_.Frame_VOZez1->ListBox1->setCurrentRow(0);
            form_.Frame_VOZez1->ListBox1Click();
            form_.Image_mag2kodClick();
        }
        form_.resize(792, 566);
        QApplication::processEvents();
        QPixmapCache::clear();
        // What was copied last stays on the clipboard (a copy of a 10 MB line holds 20 MB): it is the
        // user's, not memory the program keeps.
        QApplication::clipboard()->clear();
        releaseFreeMemory();
    }

private:
    int pick(int count) { return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_); }

    static void typeText(QWidget* into, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(into, &press);
            QApplication::sendEvent(into, &release);
        }
    }

    static void pressKey(QWidget* into, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(into, &press);
        QApplication::sendEvent(into, &release);
    }

    // The beginning of a disc name, typed, then sometimes a character taken back.
    void typeIntoDiscList() {
        QLineEdit* edit = form_.ComboBox1->lineEdit();
        edit->selectAll();
        pressKey(edit, Qt::Key_Backspace);
        const QString name = form_.ComboBox1->itemText(pick(form_.ComboBox1->count()));
        typeText(edit, name.left(1 + pick(8)));
        if (pick(3) == 0)
            pressKey(edit, Qt::Key_Backspace);
    }

    QModelIndex randomNode() {
        const QAbstractItemModel* model = form_.TreeView1->model();
        QModelIndex node;
        for (;;) {
            const int rows = model->rowCount(node);
            if (rows == 0 || (node.isValid() && pick(3) == 0))
                return node;
            node = model->index(pick(rows), 0, node);
        }
    }

    void selectRandomNode() {
        const QModelIndex node = randomNode();
        if (node.isValid())
            form_.TreeView1->setCurrentIndex(node);
    }

    // A phrase that the catalogues hold: part of a caption, found with the search button or with Enter.
    void searchForACaption() {
        const QModelIndex node = randomNode();
        const QString caption = node.isValid() ? node.data().toString() : QStringLiteral("Игры");
        const int from = pick(static_cast<int>(caption.size()));
        const QString phrase = caption.mid(from, 3 + pick(6));
        if (pick(2)) {
            search(form_, phrase);
        } else {
            form_.ComboBox2->setEditText(QString());
            typeText(form_.ComboBox2->lineEdit(), phrase);
            pressKey(form_.ComboBox2->lineEdit(), Qt::Key_Return);
        }
    }

    void searchForNothing() {
        static const QString nonsense[] = {QStringLiteral("щщщ ъъъ"), QStringLiteral("   "), QString(),
                                           QStringLiteral("<b>"), QStringLiteral("zzzzqqq")};
        search(form_, nonsense[pick(5)]);
    }

    void copy() {
        if (pick(2)) {
            form_.RichEdit1->selectAll();
            form_.N1Click();
        } else {
            form_.N2Click();
        }
    }

    void switchView() {
        if (form_.Image_mag2kod_disabled != nullptr)
            return;
        form_.Image_mag2kodClick();
        if (form_.Frame_VOZez1->isVisible()) {
            QListWidget* games = form_.Frame_VOZez1->ListBox1;
            games->setCurrentRow(pick(games->count()));
            form_.Frame_VOZez1->ListBox1Click();
        }
    }

    // A drag of the splitter by a random distance, as the mouse does it.
    void dragSplitter() {
        Splitter* splitter = form_.Splitter1;
        const QPointF from(1, 10);
        const QPointF to(1 + pick(500) - 250, 10);
        QMouseEvent press(QEvent::MouseButtonPress, from, splitter->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, to, splitter->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, to, splitter->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(splitter, &press);
        QApplication::sendEvent(splitter, &move);
        QApplication::sendEvent(splitter, &release);
        const int width = form_.TreeView1->width();
        EXPECT_TRUE(width >= 200 && width <= 600) << width;
    }

    TForm1& form_;
    std::mt19937 random_;
};
