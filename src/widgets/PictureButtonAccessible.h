#pragma once
// What a screen reader sees of a TImage: a push button with a press action that does what a click does
// (TImage::press) when the picture is a button, a graphic otherwise; its name is its accessibleName, its
// description its tooltip. Installed once for every TImage.

class QAccessibleInterface;
class QObject;
class QString;

namespace picturebutton_accessible {
QAccessibleInterface* create(const QString& className, QObject* object);
}
