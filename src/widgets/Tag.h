#pragma once
// The integer Tag every control carries: a dynamic property, 0 when never set.

class QObject;

int tagOf(const QObject* control);
void setTag(QObject* control, int tag);
