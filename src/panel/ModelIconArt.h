#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

// 32 x 32 icons of the family's models, painted in code: a small switch with as many
// port marks as the model has ports, and the model number below it.
class ModelIconArt {
public:
    // "TRX-5501" .. "TRX-5505", in the order the main window holds them.
    static const QStringList& Models();
    // The icon of a model; a plain switch for a name outside the family. Painted for the
    // device pixel ratio given (0: the highest of the screens), so that it stays sharp on
    // a HiDPI screen; 32 x 32 in logical pixels whatever the ratio.
    static QPixmap Icon(const QString& model, qreal ratio = 0);
};
