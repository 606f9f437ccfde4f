#include "codesframe/CodesFrame.h"
#include "textfiles/DataFolder.h"
#include "widgets/TextCodec.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStringList>
#include <system_error>

bool TFrame_VOZez::LoadDatabase(const std::filesystem::path& fileName) {
    std::error_code error;
    if (!std::filesystem::exists(fileName, error) || std::filesystem::is_directory(fileName, error))
        return false;

    Games = readCodesDatabase(readWholeFile(fileName));

    QStringList names;
    names.reserve(gameCount());
    for (int k = 0; k < gameCount(); ++k)
        names.append(fromCp1251(Games[static_cast<std::size_t>(k)].Name));
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        setGameShown(-1);
        RichEdit1->clearText();
        ListBox1->addItems(names);
    }
    selectGame(0);
    ListBox1Click();
    return true;
}
