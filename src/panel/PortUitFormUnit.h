#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QScrollArea;
class QTabWidget;

// The port selection grid that dedicated windows embed: one page per stack unit, each
// with numbered check boxes. The hosting window hands portBoxes to its edit binding,
// which maps check box k to bit k of a port bitmap.
class TPortUitForm : public QWidget {
    Q_OBJECT
public:
    // Without an owner the grid is a borderless window of its own until DockInto.
    explicit TPortUitForm(QWidget* owner = nullptr);

    // Adds a unit page with portCapacity hidden check boxes numbered from 1, perRow to a
    // line (10 when "DeviceInfo.ini" exists in the current directory). firstPort is
    // accepted for the callers' sake and not used. Flat mode swaps the pages for flatBox.
    void AddUnit(const QString& caption, int firstPort, int portCapacity, int perRow, bool flat);
    // Shows the first portCount boxes of unit unitNumberText (1-based, stride 64 in
    // portBoxes) and appends the model name to its caption. A unit that is not a number
    // or has no page is ignored.
    void ShowUnit(const QString& unitNumberText, const QString& modelName, int portCount);
    void UncheckAll();

    // Front ports of a model, case-insensitive; 0 for an unknown model.
    static int ModelPortCount(const QString& modelName);

    // Makes the grid a child of panel that fills it, and shows it.
    void DockInto(QWidget* panel);

    QTabWidget* UnitPageControl = nullptr;
    QList<QCheckBox*> portBoxes;
    QList<QWidget*> unitSheets;
    QScrollArea* flatBox = nullptr;

    static constexpr int kUnitStride = 64;
};
