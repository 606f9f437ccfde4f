/*
 * Gives each test a fresh temporary directory holding a copy of the main-window fixtures: the data
 * folder, plus the settings file under config. It then builds the main form against those paths.
 * SetUp must run first. start() must come before any helper that touches form, and each call
 * replaces the form. The helpers read and rewrite the settings file in cp1251, find and select
 * tree nodes by a path of captions, run a search, and collect the red fragments of the article
 * pane. TearDown destroys the form before the directory goes away.
 */
#include "WindowFixture.h"

#include "widgets/TextCodec.h"

#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QTest>
#include <QTextBlock>
#include <QTreeView>
#include <filesystem>

namespace fs = std::filesystem;

// The settings file is kept in cp1251, so settingsText() decodes it here and tests encode their
// edited text with toCp before writeSettings.
QString fromCp(const std::string& bytes) {
    return fromCp1251(bytes);
}

QByteArray toCp(const QString& text) {
    const std::string bytes = toCp1251(text);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void WindowFixture::SetUp() {
    // A font asked for by the name MS Sans Serif now resolves to Liberation Sans, so drawn text
    // and font metrics do not depend on which fonts the machine has.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans")});
    ASSERT_TRUE(dir_.isValid());
    const fs::path source = fs::path(RODADIVA_FIXTURES) / "mainwindow";
    // std::filesystem::copy throws on failure, so a missing fixture folder stops SetUp with an
    // exception rather than leaving a half-built directory.
    fs::copy(source / "data", fs::path(dir_.path().toStdString()) / "data", fs::copy_options::recursive);
    fs::create_directories(fs::path(dir_.filePath(QStringLiteral("config")).toStdString()));
    fs::copy(source / "rodadiva.ini", fs::path(settingsPath().toStdString()));
}

void WindowFixture::TearDown() {
    form.reset();
}

void WindowFixture::start() {
    // Assigning a new form destroys any previous one first, so a test can call start() again to
    // simulate the next run of the program.
    form = std::make_unique<TForm1>(TForm1::Environment{appPath(), settingsPath()});
}

QString WindowFixture::appPath() const {
    // The trailing slash lets callers append a relative path directly, as removeCodesDatabase does
    // with "data/vozez.dat".
    return dir_.path() + QLatin1Char('/');
}

QString WindowFixture::settingsPath() const {
    return dir_.filePath(QStringLiteral("config/rodadiva.ini"));
}

QString WindowFixture::settingsText() const {
    QFile file(settingsPath());
    // A missing or unreadable settings file yields an empty string, so contains() checks on it
    // fail instead of crashing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromCp(file.readAll().toStdString());
}

void WindowFixture::writeSettings(const QByteArray& text) const {
    QFile file(settingsPath());
    // Truncate makes the given bytes the whole file; nothing of the copied fixture ini survives
    // unless the caller includes it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

void WindowFixture::removeCodesDatabase() const {
    QFile::remove(appPath() + QStringLiteral("data/vozez.dat"));
}

QStringList WindowFixture::captions(const QModelIndex& parent) const {
    QStringList result;
    const auto* model = form->TreeView1->model();
    for (int row = 0; row < model->rowCount(parent); ++row)
        result << model->index(row, 0, parent).data().toString();
    return result;
}

// Walks the path one level at a time, taking the first child whose column-0 text equals the
// caption. If any caption is missing, the result is an invalid index. An empty path also gives the
// invalid root index, which select() rejects.
QModelIndex WindowFixture::findNode(const QStringList& path) const {
    const auto* model = form->TreeView1->model();
    QModelIndex current;
    for (const QString& caption : path) {
        QModelIndex next;
        for (int row = 0; row < model->rowCount(current) && !next.isValid(); ++row)
            if (model->index(row, 0, current).data().toString() == caption)
                next = model->index(row, 0, current);
        if (!next.isValid())
            return {};
        current = next;
    }
    return current;
}

void WindowFixture::select(const QStringList& path) {
    const QModelIndex node = findNode(path);
    ASSERT_TRUE(node.isValid()) << path.join(QStringLiteral("/")).toStdString();
    form->TreeView1->setCurrentIndex(node);
}

void WindowFixture::showActive() {
    // A fixed 800×600 size makes the window-relative points used by the tests land on the same
    // controls on every machine.
    form->resize(800, 600);
    showExposed();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowFixture::search(const QString& phrase) {
    form->ComboBox2->setEditText(phrase);
    form->FindClick();
}

QString WindowFixture::redText() const {
    QString out;
    for (QTextBlock block = form->RichEdit1->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().foreground().color() == QColor(255, 0, 0))
                out += it.fragment().text() + "|";
    return out;
}
