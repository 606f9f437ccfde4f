#pragma once
// What a screen reader reads of a TextPane: the pane's text as the text it shows, with the display
// pieces of a long line joined again, so that the offsets, the lines, the selection and the caret are
// those of the text (not of the document's paragraphs). Installed once for every TextPane.

class QAccessibleInterface;
class QObject;
class QString;

namespace textpane_accessible {
QAccessibleInterface* create(const QString& className, QObject* object);
}
