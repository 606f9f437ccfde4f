/*
 * Sets up a temporary program folder for each test, with a data folder and a settings file
 * location, and starts the main window pointed at it. Free helpers write and read the raw bytes in
 * it, with CP1251 encoding. Others read the window's disc list, trees and game list, and select
 * nodes, pick discs and run searches the way the window's handlers expect. The destructor restores
 * permissions before deleting, so a test may leave the folder in any state. StandardErrorCapture
 * redirects std::cerr for its own lifetime, and the memory helpers read and reset the process's
 * counters in /proc/self.
 */
#include "ProgramFolder.h"

#include "TestFiles.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "textfiles/CodePage.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListWidget>
#include <QTextEdit>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Makes every folder and file under `path` the owner's to read, write and enter, without following links,
// so that the folder can be removed whatever a test did to it.
void makeRemovable(const fs::path& path) {
    // The error_code overloads keep a missing path or an unreadable entry from throwing; the walk
    // just stops there. Links are neither followed nor changed.
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || fs::is_symlink(status))
        return;
    ::chmod(path.c_str(), fs::is_directory(status) ? 0700 : 0600);
    if (!fs::is_directory(status))
        return;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        makeRemovable(it->path());
}

} // namespace

ProgramFolder::ProgramFolder() {
    // If the temporary folder could not be made, nothing is created and isValid() reports it,
    // which tests assert on.
    if (dir_.isValid()) {
        fs::create_directories(data());
        fs::create_directories(settings().parent_path());
    }
}

ProgramFolder::~ProgramFolder() {
    // QTemporaryDir cannot remove names that are not UTF-8, nor folders a test made read-only.
    if (!dir_.isValid())
        return;
    makeRemovable(root());
    std::error_code error;
    // The error_code form, because an exception thrown from a destructor would terminate the run.
    fs::remove_all(root(), error);
}

fs::path ProgramFolder::root() const {
    return fs::path(dir_.path().toStdString());
}

void ProgramFolder::writeData(const fs::path& name, std::string_view bytes) const {
    const fs::path path = data() / name;
    // The name may contain subfolders, which are created first.
    fs::create_directories(path.parent_path());
    writeFile(path, bytes);
}

void ProgramFolder::writeSettings(std::string_view bytes) const {
    writeFile(settings(), bytes);
}

std::string ProgramFolder::readSettings() const {
    return readFile(settings());
}

std::unique_ptr<TForm1> ProgramFolder::start() const {
    // The application path is given with a trailing '/'.
    const QString appPath = QString::fromStdString(root().string()) + QLatin1Char('/');
    return std::make_unique<TForm1>(
        TForm1::Environment{appPath, QString::fromStdString(settings().string())});
}

std::string cp(std::u16string_view text) {
    return cp1251::encode(text);
}

std::string catalogueWithEntry(std::u16string_view title, std::u16string_view article) {
    return "<1>" + cp(title) + "\r\n<c>\r\n" + cp(article) + "\r\n</c>\r\n";
}

void writeFile(const fs::path& path, std::string_view bytes) {
    writeBytes(path, bytes);
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Binary mode, so CRLF bytes come back unchanged; a missing file yields an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

QStringList discList(const TForm1& form) {
    QStringList items;
    for (int i = 0; i < form.ComboBox1->count(); ++i)
        items << form.ComboBox1->itemText(i);
    return items;
}

QStringList captions(const TForm1& form, const QModelIndex& parent) {
    QStringList result;
    const QAbstractItemModel* model = form.TreeView1->model();
    for (int row = 0; row < model->rowCount(parent); ++row)
        result << model->index(row, 0, parent).data().toString();
    return result;
}

QStringList topCaptions(const TForm1& form) {
    return captions(form, QModelIndex());
}

QStringList gameList(const TForm1& form) {
    QStringList games;
    for (int i = 0; i < form.Frame_VOZez1->ListBox1->count(); ++i)
        games << form.Frame_VOZez1->ListBox1->item(i)->text();
    return games;
}

bool codesViewOffered(const TForm1& form) {
    // The codes view counts as offered when no disabled-image is set.
    return form.Image_mag2kod_disabled == nullptr;
}

namespace {

// Visits nodes in pre-order, depth first. A false from visit ends the loop at that level.
// selectNode's visitor keeps returning false once it has a match, so each enclosing level also
// stops at its next node.
template <class Visit>
void forEachNode(const QAbstractItemModel* model, const QModelIndex& parent, Visit&& visit) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex node = model->index(row, 0, parent);
        if (!visit(node))
            return;
        forEachNode(model, node, visit);
    }
}

} // namespace

int selectEveryNode(TForm1& form) {
    int count = 0;
    forEachNode(form.TreeView1->model(), QModelIndex(), [&](const QModelIndex& node) {
        form.TreeView1->setCurrentIndex(node);
        ++count;
        return true;
    });
    return count;
}

bool selectNode(TForm1& form, const QString& caption) {
    QModelIndex found;
    forEachNode(form.TreeView1->model(), QModelIndex(), [&](const QModelIndex& node) {
        // Only the first match in pre-order is kept.
        if (node.data().toString() == caption)
            found = node;
        return !found.isValid();
    });
    if (found.isValid())
        form.TreeView1->setCurrentIndex(found);
    return found.isValid();
}

QString articleText(const TForm1& form) {
    return form.RichEdit1->toPlainText();
}

void pickDisc(TForm1& form, int index) {
    form.ComboBox1->setCurrentIndex(index);
    // QComboBox emits activated only on user interaction, so the signal is emitted by hand to run
    // the window's handler.
    emit form.ComboBox1->activated(index);
}

void search(TForm1& form, const QString& phrase) {
    // The phrase goes into the editable box, and the search handler then reads it from there.
    form.ComboBox2->setEditText(phrase);
    form.FindClick();
}

struct StandardErrorCapture::Impl {
    std::ostringstream text;
    std::streambuf* saved = nullptr;
};

StandardErrorCapture::StandardErrorCapture() : impl_(std::make_unique<Impl>()) {
    // Only the std::cerr stream is redirected; its old buffer is kept and put back in the
    // destructor.
    impl_->saved = std::cerr.rdbuf(impl_->text.rdbuf());
}

StandardErrorCapture::~StandardErrorCapture() {
    std::cerr.rdbuf(impl_->saved);
}

std::string StandardErrorCapture::text() const {
    return impl_->text.str();
}

// A line reads like "VmRSS:   1234 kB". std::stol skips the blanks and stops at " kB". The result
// is -1 if the field is absent.
long memoryKb(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(prefix))
            return std::stol(line.substr(prefix.size()));
    return -1;
}

void resetPeakMemory() {
    // On Linux, writing 5 to clear_refs resets the peak resident size reported as VmHWM.
    std::ofstream("/proc/self/clear_refs") << "5";
}
