#pragma once
// A program folder of its own for each test: data/ where the program looks for its catalogues and codes,
// and the settings file in config/. Everything is made in a temporary folder and removed afterwards,
// whatever names and permissions the test left there.

#include "mainwindow/MainWindow.h"

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class QModelIndex;

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    bool isValid() const { return dir_.isValid(); }
    std::filesystem::path root() const;
    std::filesystem::path data() const { return root() / "data"; }
    std::filesystem::path settings() const { return root() / "config" / "rodadiva.ini"; }

    // Writes a file under data/ (the name is taken as raw bytes), making the folders it needs.
    void writeData(const std::filesystem::path& name, std::string_view bytes) const;
    void writeSettings(std::string_view bytes) const;
    std::string readSettings() const;

    // Starts the main window on this folder, as the program does.
    std::unique_ptr<TForm1> start() const;

private:
    QTemporaryDir dir_;
};

// Windows-1251 bytes of a text written here in UTF-8.
std::string cp(std::u16string_view text);

// A small catalogue: one level-1 entry with a one-line article.
std::string catalogueWithEntry(std::u16string_view title, std::u16string_view article);

void writeFile(const std::filesystem::path& path, std::string_view bytes);
std::string readFile(const std::filesystem::path& path);

// What the window shows.
QStringList discList(const TForm1& form);
QStringList captions(const TForm1& form, const QModelIndex& parent);
QStringList topCaptions(const TForm1& form);
QStringList gameList(const TForm1& form);
bool codesViewOffered(const TForm1& form);
// Selects every node of the tree in turn, as clicks would; gives how many there were.
int selectEveryNode(TForm1& form);
// Selects the first node whose caption is given, searching the whole tree; false when there is none.
bool selectNode(TForm1& form, const QString& caption);
QString articleText(const TForm1& form);
// Picks a disc of the disc list, as the list's drop-down does.
void pickDisc(TForm1& form, int index);
// Types a phrase into the search box and presses the search button.
void search(TForm1& form, const QString& phrase);

// Collects what the program writes to standard error while it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    std::string text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The process's memory in kB, from /proc/self/status ("VmRSS", "VmHWM").
long memoryKb(const char* field);
// Starts a new peak for VmHWM.
void resetPeakMemory();
