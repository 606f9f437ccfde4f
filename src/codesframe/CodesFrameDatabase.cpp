/*
 * Loads a codes database file into the game list and shows its first game. A missing path or a
 * directory returns false and leaves the frame as it was.
 */
#include "codesframe/CodesFrame.h"
#include "codesframe/GameList.h"
#include "textfiles/DataFolder.h"

#include <system_error>

bool TFrame_VOZez::LoadDatabase(const std::filesystem::path& fileName) {
    std::error_code error;
    if (!std::filesystem::exists(fileName, error) || std::filesystem::is_directory(fileName, error))
        return false;

    // Setting gameShown to -1 makes the ListBox1Click below redraw row 0, even when row 0 was
    // already on show.
    setGameShown(-1);
    RichEdit1->clearText();
    gameList_->load(readCodesDatabase(readWholeFile(fileName)));
    gameList_->select(0);
    ListBox1Click();
    return true;
}
