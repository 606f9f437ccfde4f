// Another data folder from the window: the window menu's item and Ctrl+O, a folder or a catalogue file
// dropped on the window, reading the folder in the background as the start-up reads it, and remembering
// it in the settings file.
#include "assets/Artwork.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/Anchors.h"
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
#include <QUrl>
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
    folderReader_ = std::make_unique<FolderReader>();
    folderReader_->onReading = [this](bool reading) {
        if (reading)
            setCursor(Qt::BusyCursor);
        else
            unsetCursor();
    };
    folderReader_->onRead = [this](FolderReader::Result result) { finishFolderLoad(std::move(result)); };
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
    folderReader_->read(clean);
}

void TForm1::finishFolderLoad(FolderReader::Result result) {
    environment_.dataFolder = result.folder;

    // The codes database, and the view switch offered or greyed as at start-up.
    const bool codes = Frame_VOZez1->LoadDatabase(localPath(result.folder + QStringLiteral("/vozez.dat")));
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
    showDiscs(result.discs, std::move(result.catalogues));
    RichEdit1->clearText();
    setCatalogueStatus(result.discs.empty() ? noCataloguesText(result.folder) : QString());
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
