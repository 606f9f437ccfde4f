// Start-up, the first show and closing: the settings file, the data folder and the first tree.
#include "assets/Artwork.h"
#include "codesframe/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SearchHistory.h"
#include "mainwindow/WindowSettings.h"
#include "statusbar/mxStatusBar.h"
#include "widgets/Palette.h"
#include "widgets/PaneWidth.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/Splitter.h"
#include "widgets/TextCodec.h"
#include "widgets/TextZoom.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QTextEdit>
#include <iostream>

namespace {

std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

void TForm1::FormCreate() {
    Frame_VOZez1->SetMainWindow(this);
    AppPath = environment_.appPath;

    const WindowSettings settings = WindowSettings::read(environment_.settingsPath);
    Splitter1->setFollowedWidth(PaneWidth::orAtStart(settings.treeWidth));
    restoreWindowPlace(settings);
    if (settings.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    searchHistory_->load(settings.searchHistory);
    Frame_VOZez1->Splitter1->setFollowedWidth(PaneWidth::orAtStart(settings.codesListWidth));
    IsNumberInStatusLine = settings.numberInStatusLine;
    textZoom_->setPercent(settings.textZoom);

    if (Frame_VOZez1->LoadDatabase(localPath(dataFolder() + QStringLiteral("/vozez.dat")))) {
        Image_mag2kod->show();
        delete Image_mag2kod_disabled;
        Image_mag2kod_disabled = nullptr;
        VOZezActiveAtStart = settings.codesActive;
    }

    InstallHoverHooks();
    mxStatusBar1->setFontColor(Palette::cream);
    // The bar takes the system's font and text colour anew when they change; the status line stays cream
    // on navy.
    connect(mxStatusBar1, &TmxStatusBar::systemFontFollowed, this,
            [this] { mxStatusBar1->setFontColor(Palette::cream); });
    SearchInArticles = true;
    loadDiscs();
    if (!environment_.startupNote.isEmpty())
        setStatusText(statusText().isEmpty() ? environment_.startupNote
                                             : environment_.startupNote + QStringLiteral(" ") + statusText());
}

// The catalogues are read and parsed while the window is built; loadDiscs takes them at its place in the
// start-up.
void TForm1::beginLoadingDiscs() {
    earlyLoad_ = std::make_unique<EarlyLoad>(localPath(dataFolder()));
}

void TForm1::loadDiscs() {
    const QString folder = dataFolder();
    const std::vector<DiscSource> discs = listDiscs(localPath(folder));
    Catalogues loaded = earlyLoad_ ? earlyLoad_->take(discs) : LoadCatalogues(discs);
    earlyLoad_.reset();
    showDiscs(discs, std::move(loaded));
    // An empty window says why it is empty.
    if (discs.empty())
        setStatusText(noCataloguesText(folder));
}

// The disc list becomes these discs', newest first, and the newest disc's tree is shown.
void TForm1::showDiscs(const std::vector<DiscSource>& discs, Catalogues catalogues) {
    ComboBox1->clear();
    for (const auto& disc : discs)
        ComboBox1->addItem(fromCp1251(disc.name));
    if (ComboBox1->count() > 0)
        ComboBox1->setCurrentIndex(0);
    // The tree in view may still point into the catalogues replaced: they go once the new tree is built.
    const Catalogues replaced = std::exchange(catalogues_, std::move(catalogues));
    BuildContentsTree(discOnLine(ComboBox1->currentIndex()));
}

QString TForm1::noCataloguesText(const QString& folder) {
    return QStringLiteral("Нет каталогов дисков (*.gdf) в папке %1").arg(QDir::toNativeSeparators(folder));
}

void TForm1::FormShow() {
    if (VOZezActiveAtStart)
        Image_mag2kodClick();
}

void TForm1::FormClose() {
    WindowSettings settings;
    settings.treeWidth = TreeView1->width();
    settings.maximized = (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) == Qt::WindowMaximized;
    saveWindowPlace(settings);
    settings.searchHistory = searchHistory_->phrases();
    settings.codesListWidth = Frame_VOZez1->Panel_find->width();
    settings.codesActive = Frame_VOZez1->isVisibleTo(this);
    settings.textZoom = textZoom_->percent();
    std::string error;
    if (!settings.write(environment_.settingsPath, &error))
        std::cerr << "rodadiva: the settings were not saved to " << environment_.settingsPath.toStdString()
                  << ": " << error << '\n';
}
