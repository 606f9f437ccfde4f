// Start-up, the first show and closing: the settings file, the data folder and the first tree.
#include "assets/Artwork.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/DiscOrder.h"
#include "codes/CodesFrame.h"
#include "mainwindow/ContentsTreeView.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SettingsKeys.h"
#include "platform/DataFolder.h"
#include "platform/ProfileFile.h"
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

    const ProfileFile settings(localPath(environment_.settingsPath));
    Splitter1->setFollowedWidth(
        PaneWidth::orAtStart(settings.readInteger(Settings::Boot, Settings::TreeWidth, PaneWidth::AtStart)));
    restoreWindowPlace(settings);
    if (settings.readBool(Settings::Boot, Settings::Maximized, false))
        setWindowState(windowState() | Qt::WindowMaximized);
    for (int n = 1; n <= Settings::SearchHistorySize; ++n) {
        const std::string key = Settings::FindPrefix + std::to_string(n);
        if (settings.hasKey(Settings::Boot, key))
            ComboBox2->addItem(fromCp1251(settings.readString(Settings::Boot, key, "")));
    }
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(QString());
    Frame_VOZez1->Splitter1->setFollowedWidth(
        PaneWidth::orAtStart(settings.readInteger(Settings::Codes, Settings::ListWidth, PaneWidth::AtStart)));
    IsNumberInStatusLine = settings.readBool(Settings::Options, Settings::NumberInStatusLine, false);
    textZoom_->setPercent(settings.readInteger(Settings::Options, Settings::TextZoom, TextZoom::Normal));

    if (Frame_VOZez1->LoadDatabase(localPath(dataFolder() + QStringLiteral("/vozez.dat")))) {
        Image_mag2kod->show();
        delete Image_mag2kod_disabled;
        Image_mag2kod_disabled = nullptr;
        VOZezActiveAtStart = settings.readBool(Settings::Codes, Settings::CodesActive, false);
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
    std::vector<CatalogueFile> files = listCatalogueFiles(localPath(folder));
    sortNewestFirst(files, [](const CatalogueFile& f) { return std::string_view(f.discName); });
    std::vector<DiscSource> discs;
    discs.reserve(files.size());
    for (auto& file : files) {
        ComboBox1->addItem(fromCp1251(file.discName));
        discs.push_back({std::move(file.discName), std::move(file.path)});
    }
    if (ComboBox1->count() > 0)
        ComboBox1->setCurrentIndex(0);
    catalogues = earlyLoad_ ? earlyLoad_->take(discs) : LoadCatalogues(discs);
    earlyLoad_.reset();
    BuildContentsTree(discOnLine(ComboBox1->currentIndex()));
    // An empty window says why it is empty.
    if (files.empty())
        setStatusText(
            QStringLiteral("Нет каталогов дисков (*.gdf) в папке %1").arg(QDir::toNativeSeparators(folder)));
}

void TForm1::FormShow() {
    if (VOZezActiveAtStart)
        Image_mag2kodClick();
}

void TForm1::FormClose() {
    ProfileFile settings(localPath(environment_.settingsPath));
    settings.writeInteger(Settings::Boot, Settings::TreeWidth, TreeView1->width());
    settings.writeBool(Settings::Boot, Settings::Maximized,
                       (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) == Qt::WindowMaximized);
    saveWindowPlace(settings);
    for (int n = 1; n <= ComboBox2->count(); ++n)
        settings.writeString(Settings::Boot, Settings::FindPrefix + std::to_string(n),
                             toCp1251(ComboBox2->itemText(n - 1)));
    settings.writeInteger(Settings::Codes, Settings::ListWidth, Frame_VOZez1->Panel_find->width());
    settings.writeBool(Settings::Codes, Settings::CodesActive, Frame_VOZez1->isVisibleTo(this));
    settings.writeInteger(Settings::Options, Settings::TextZoom, textZoom_->percent());
    std::string error;
    if (!settings.save(&error))
        std::cerr << "rodadiva: the settings were not saved to " << environment_.settingsPath.toStdString()
                  << ": " << error << '\n';
}
