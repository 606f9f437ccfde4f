/*
 * Keeps the Tag as the QObject property "Tag"; a property that is unset or not an integer reads as
 * 0.
 */
#include "widgets/Tag.h"

#include <QObject>
#include <QVariant>

int tagOf(const QObject* control) {
    return control->property("Tag").toInt();
}

void setTag(QObject* control, int tag) {
    control->setProperty("Tag", tag);
}
