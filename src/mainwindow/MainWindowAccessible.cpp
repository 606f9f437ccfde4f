// The window as a screen reader sees it: a frame named "Rodadiva", whose five picture buttons (close,
// minimise, maximise/restore, the view switch, the search) are push buttons that its press action presses
// as a click does.
#include "mainwindow/MainWindow.h"
#include "widgets/PictureButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm1") && object != nullptr && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// Installed before any window exists: with a screen reader running, the window's interface is made
// while the window builds its controls, and stays what it was made as.
const bool windowAccessibleInstalled = (QAccessible::installFactory(&windowAccessible), true);

} // namespace

void TForm1::setUpScreenReaderAccess() {

    for (TImage* picture : {Image_exit_1, Image_exit_2, Image_exit_3})
        picture->OnPress = [this] { Image_exit_2Click(); };
    for (TImage* picture : {Image_Min_1, Image_Min_2})
        picture->OnPress = [this] { Image_Min_2MouseUp(); };
    for (TImage* picture : {Image_max_3, Image_max_4})
        picture->OnPress = [this] { Image_max_2MouseUp(); };
    Image_mag2kod->OnPress = [this] { Image_mag2kodClick(); };
    Image_find->OnPress = [this] { FindClick(); };
}
