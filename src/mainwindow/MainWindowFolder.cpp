// Another data folder from the window: the window menu's item and Ctrl+O, a folder or a catalogue file
// dropped on the window, reading the folder in the background as the start-up reads it, and remembering
// it in the settings file.
#include "assets/Artwork.h"
#include "catalogue/CatalogueLoad.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/Anchors.h"
#include "mainwindow/FolderLoad.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowSettings.h"
#include "statusbar/mxStatusBar.h"
#include "textfiles/DataFolder.h"
#include "widgets/PictureButton.h"
#include "widgets/TextCodec.h"
#include "widgets/TextPane.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <iostream>

namespace {

std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// What is wrong with a folder to be read, in Russian, naming it; empty when it will do.
QString folderProblemText(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    switch (folderProblem(localPath(folder))) {
    case FolderProblem::Missing:
        return QStringLiteral("Папка «%1» не найдена.").arg(shown);
    case FolderProblem::NotAFolder:
        return QStringLiteral("«%1» не папка.").arg(shown);
    case FolderProblem::Unreadable:
        return QStringLiteral("Папку «%1» нельзя прочитать.").arg(shown);
    case FolderProblem::None:
        break;
    }
    return {};
}

// The data folder a dropped URL means: a folder itself, or the folder of a catalogue or of the codes
// database; empty for anything else.
QString droppedFolder(const QUrl& url) {
    if (!url.isLocalFile())
        return {};
    const QFileInfo info(url.toLocalFile());
    if (info.isDir())
        return QDir::cleanPath(info.absoluteFilePath());
    const QString name = info.fileName();
    if (name.endsWith(QStringLiteral(".gdf"), Qt::CaseInsensitive) ||
        name.compare(QStringLiteral("vozez.dat"), Qt::CaseInsensitive) == 0)
        return QDir::cleanPath(info.absolutePath());
    return {};
}

QString droppedFolder(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (QString folder = droppedFolder(url); !folder.isEmpty())
            return folder;
    return {};
}

} // namespace

void TForm1::createFolderAction() {
    OpenFolderAction = new QAction(QStringLiteral("Открыть папку с каталогами…"), this);
    OpenFolderAction->setObjectName(QStringLiteral("OpenFolderAction"));
    OpenFolderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    OpenFolderAction->setShortcutContext(Qt::WindowShortcut);
    addAction(OpenFolderAction);
    PopupMenu1->addAction(OpenFolderAction);
    connect(OpenFolderAction, &QAction::triggered, this, &TForm1::OpenFolderClick);
    chooseFolder = [](QWidget* parent, const QString& current) {
        return QFileDialog::getExistingDirectory(parent, QStringLiteral("Папка с каталогами дисков"),
                                                 current);
    };
    setAcceptDrops(true);
}

QString TForm1::dataFolder() const {
    return environment_.dataFolder.isEmpty() ? environment_.appPath + QStringLiteral("data")
                                             : environment_.dataFolder;
}

void TForm1::OpenFolderClick() {
    if (!chooseFolder)
        return;
    const QString folder = chooseFolder(this, dataFolder());
    if (!folder.isEmpty())
        openDataFolder(folder);
}

void TForm1::openDataFolder(const QString& folder) {
    const QString problem = folderProblemText(folder);
    if (!problem.isEmpty()) {
        auto* box =
            new QMessageBox(QMessageBox::Warning, QStringLiteral("Rodadiva"), problem, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("FolderMessage"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    std::string error;
    if (!WindowSettings::rememberFolder(environment_.settingsPath, clean, &error))
        std::cerr << "rodadiva: the folder was not remembered in " << environment_.settingsPath.toStdString()
                  << ": " << error << '\n';
    if (folderLoad_) {
        folderLoad_->next = clean;
        return;
    }
    startFolderLoad(clean);
}

void TForm1::startFolderLoad(const QString& folder) {
    folderLoad_ = std::make_unique<FolderLoad>();
    folderLoad_->folder = folder;
    // The same two threads as at start-up read the catalogues; the window goes on answering meanwhile.
    folderLoad_->result = std::async(std::launch::async, [path = localPath(folder)] {
        FolderLoad::Result result;
        EarlyLoad load(path);
        result.discs = listDiscs(path);
        result.catalogues = load.take(result.discs);
        return result;
    });
    folderLoad_->poll.setInterval(5);
    connect(&folderLoad_->poll, &QTimer::timeout, this, [this] {
        if (folderLoad_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            finishFolderLoad();
    });
    folderLoad_->poll.start();
    setCursor(Qt::BusyCursor);
}

void TForm1::finishFolderLoad() {
    std::unique_ptr<FolderLoad> load = std::move(folderLoad_);
    load->poll.stop();
    unsetCursor();
    FolderLoad::Result result = load->result.get();
    if (!load->next.isEmpty() && load->next != load->folder) {
        startFolderLoad(load->next);
        return;
    }
    environment_.dataFolder = load->folder;

    // The codes database, and the view switch offered or greyed as at start-up.
    const bool codes = Frame_VOZez1->LoadDatabase(localPath(load->folder + QStringLiteral("/vozez.dat")));
    if (codes) {
        Image_mag2kod->show();
        delete Image_mag2kod_disabled;
        Image_mag2kod_disabled = nullptr;
    } else {
        if (codesViewShown())
            Image_mag2kodClick();
        Image_mag2kod->hide();
        if (Image_mag2kod_disabled == nullptr) {
            Image_mag2kod_disabled = new TImage(this);
            Image_mag2kod_disabled->setObjectName(QStringLiteral("Image_mag2kod_disabled"));
            Image_mag2kod_disabled->setPicture(Artwork::pixmap(QStringLiteral("mag2kod_disabled")));
            Image_mag2kod_disabled->setAccessibleName(QStringLiteral("КОДекс недоступен"));
            Image_mag2kod_disabled->move(Image_mag2kod->pos());
            Image_mag2kod_disabled->stackUnder(Image_mag2kod);
            Image_mag2kod_disabled->installEventFilter(this);
            Image_mag2kod_disabled->show();
        }
    }

    // Results mode and the all-discs tree end; the disc list is the new folder's, newest first.
    {
        const QSignalBlocker quiet(CheckBox2);
        CheckBox2->setChecked(false);
    }
    setShowingSearchResults(false);
    ComboBox1->clear();
    for (const DiscSource& disc : result.discs)
        ComboBox1->addItem(fromCp1251(disc.name));
    if (ComboBox1->count() > 0)
        ComboBox1->setCurrentIndex(0);
    // The tree in view still points into the old catalogues: they go only once the new tree is built.
    Catalogues old = std::exchange(catalogues_, std::move(result.catalogues));
    BuildContentsTree(discOnLine(ComboBox1->currentIndex()));
    RichEdit1->clearText();
    setCatalogueStatus(result.discs.empty() ? QStringLiteral("Нет каталогов дисков (*.gdf) в папке %1")
                                                  .arg(QDir::toNativeSeparators(load->folder))
                                            : QString());
}

void TForm1::setCatalogueStatus(const QString& text) {
    if (codesViewShown())
        CatalogueStatusText = text;
    else
        setStatusText(text);
}

// A folder, a catalogue or the codes database dragged from a file manager opens that folder.
bool TForm1::folderDropEvent(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString folder = droppedFolder(drop->mimeData());
    if (folder.isEmpty())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop)
        openDataFolder(folder);
    return true;
}
