#pragma once

#include <QObject>
#include <QVariant>

// A control's Tag: one integer the windows use as a flag (-1 vetoes, 1 closes a dialog).
inline int Tag(const QObject* o)
{
    return o ? o->property("tag").toInt() : 0;
}

inline void SetTag(QObject* o, int value)
{
    if (o)
        o->setProperty("tag", value);
}
