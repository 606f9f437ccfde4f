/*
 * Joins every group's pictures into one list, in the order the groups are listed here, keeping any
 * repeated names.
 */
#include "Pictures.h"

std::vector<Picture> allPictures() {
    std::vector<Picture> all;
    for (auto&& group : {windowButtonPictures(), logoPictures(), findButtonPictures(), viewSwitchPictures(),
                         iconPictures(), aboutPictures(), ledPictures()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}
