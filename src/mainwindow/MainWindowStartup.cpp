// Start-up, the first show and closing: the settings file, the data folder and the first tree.
#include "assets/Artwork.h"
#include "catalogue/CatalogueFile.h"
#include "mainwindow/ContentsTreeView.h"
#include "widgets/PictureButton.h"
#include "widgets/Shape.h"
#include "widgets/Tag.h"
#include "platform/DataFolder.h"
#include "catalogue/DiscOrder.h"
#include "platform/ProfileFile.h"
#include "widgets/Splitter.h"
#include "widgets/TextCodec.h"
#include "mainwindow/MainWindow.h"
#include "codes/CodesFrame.h"
#include "statusbar/mxStatusBar.h"

#include <QComboBox>
#include <QFrame>
#include <QTextEdit>

#include <iostream>

namespace {

constexpr int DefaultPaneWidth = 200;

// A saved width outside 200..600 is replaced by 200.
int paneWidth(int saved) { return saved < 200 || saved > 600 ? DefaultPaneWidth : saved; }

std::filesystem::path localPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

} // namespace

void TForm1::FormCreate() {
    Frame_VOZez1->SetMainWindow(this);
    AppPath = environment_.appPath;

    const ProfileFile settings(localPath(environment_.settingsPath));
    Splitter1->setFollowedWidth(paneWidth(settings.readInteger("Boot", "SplitterPos", DefaultPaneWidth)));
    if (settings.readBool("Boot", "Maximized", false))
        setWindowState(windowState() | Qt::WindowMaximized);
    for (int n = 1; n <= 10; ++n) {
        const std::string key = "find" + std::to_string(n);
        if (settings.hasKey("boot", key))
            ComboBox2->addItem(fromCp1251(settings.readString("Boot", key, "")));
    }
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(QString());
    Frame_VOZez1->Splitter1->setFollowedWidth(paneWidth(settings.readInteger("VOZez", "SplitterPos", DefaultPaneWidth)));
    IsNumberInStatusLine = settings.readBool("Options", "IsNumberInStatusLine", false);

    if (Frame_VOZez1->LoadDatabase(localPath(AppPath + QStringLiteral("data/vozez.dat")))) {
        Image_mag2kod->show();
        delete Image_mag2kod_disabled;
        Image_mag2kod_disabled = nullptr;
        VOZezActiveAtStart = settings.readBool("VOZez", "Active", false);
    }

    InstallHoverHooks();
    mxStatusBar1->setFontColor(QColor(0xEF, 0xEB, 0xBE));
    SearchInArticles = true;
    loadDiscs();
}

// The catalogues are read and parsed while the window is built; loadDiscs takes them at its place in the
// start-up.
void TForm1::beginLoadingDiscs() {
    earlyLoad_ = std::make_unique<EarlyLoad>(localPath(environment_.appPath + QStringLiteral("data")));
}

void TForm1::loadDiscs() {
    std::vector<CatalogueFile> files = listCatalogueFiles(localPath(AppPath + QStringLiteral("data")));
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
    BuildContentsTree(catalogues[static_cast<std::size_t>(ComboBox1->currentIndex() + 1)]);
}

void TForm1::FormShow() {
    if (VOZezActiveAtStart)
        Image_mag2kodClick();
}

void TForm1::FormClose() {
    ProfileFile settings(localPath(environment_.settingsPath));
    settings.writeInteger("Boot", "SplitterPos", TreeView1->width());
    settings.writeBool("Boot", "Maximized", (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) == Qt::WindowMaximized);
    for (int n = 1; n <= ComboBox2->count(); ++n)
        settings.writeString("Boot", "Find" + std::to_string(n), toCp1251(ComboBox2->itemText(n - 1)));
    settings.writeInteger("VOZez", "SplitterPos", Frame_VOZez1->Panel_find->width());
    settings.writeBool("VOZez", "Active", Frame_VOZez1->isVisibleTo(this));
    std::string error;
    if (!settings.save(&error))
        std::cerr << "rodadiva: the settings were not saved to " << environment_.settingsPath.toStdString() << ": "
                  << error << '\n';
}
