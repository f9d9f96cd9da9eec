#include "PortUitFormUnit.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kDesignWidth = 543;
constexpr int kDesignHeight = 252;
constexpr int kLeftMargin = 20;
// The page frame and a little air at the right edge.
constexpr int kRightReserve = 8;
constexpr int kMinimumGap = 2;

// The font size in points that the layout rule multiplies; fonts set in pixels are
// converted at the widget's resolution.
int PointSize(const QWidget* w)
{
    const QFont f = w->font();
    if (f.pointSize() > 0)
        return f.pointSize();
    if (f.pixelSize() > 0)
        return std::max(1, qRound(f.pixelSize() * 72.0 / w->logicalDpiY()));
    return 8;
}

QScrollArea* NewScrollBox(QWidget* parent)
{
    auto* box = new QScrollArea(parent);
    box->setFrameShape(QFrame::NoFrame);
    box->setWidgetResizable(false);
    auto* content = new QWidget(box);
    content->resize(0, 0);
    box->setWidget(content);
    return box;
}

} // namespace

TPortUitForm::TPortUitForm(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("PortUitForm"));
    if (!owner)
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(kDesignWidth, kDesignHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName(QStringLiteral("UnitPageControl"));
    // Tabs stay hidden, so the pages need no frame of their own: the hosting panel
    // frames the grid, and the boxes get the whole width.
    UnitPageControl->setDocumentMode(true);
    layout->addWidget(UnitPageControl);
}

void TPortUitForm::DockInto(QWidget* panel)
{
    setParent(panel);
    if (!panel->layout()) {
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    panel->layout()->addWidget(this);
    show();
}

void TPortUitForm::AddUnit(const QString& caption, int firstPort, int portCapacity, int perRow, bool flat)
{
    Q_UNUSED(firstPort); // every unit numbers its boxes from 1
    if (flat) {
        UnitPageControl->hide();
        if (!flatBox) {
            flatBox = NewScrollBox(this);
            flatBox->setObjectName(QStringLiteral("flatBox"));
            layout()->addWidget(flatBox);
        }
        return;
    }

    auto* sheet = new QWidget;
    sheet->setObjectName(caption);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    QScrollArea* scrollBox = NewScrollBox(sheet);
    sheetLayout->addWidget(scrollBox);
    unitSheets.append(sheet);
    UnitPageControl->addTab(sheet, caption);

    // The file marks installations that want shorter lines; only its presence counts.
    if (QFileInfo::exists(QStringLiteral("DeviceInfo.ini")))
        perRow = 10;
    perRow = std::max(perRow, 1);

    QWidget* content = scrollBox->widget();
    QList<QCheckBox*> boxes;
    for (int i = 0; i < portCapacity; ++i)
        boxes.append(new QCheckBox(QString::number(i + 1), content));
    // Columns are 5 s apart (s the point size). That rule was made for an 8-point face;
    // with a larger one a full line would run past the grid's designed width, so the
    // pitch then shrinks to fit it, though never below what a caption needs.
    int widest = 0;
    int ruled = 0;
    for (QCheckBox* box : boxes) {
        widest = std::max(widest, box->sizeHint().width());
        ruled = std::max(ruled, PointSize(box) * 5);
    }
    const int room = kDesignWidth - kLeftMargin - kRightReserve;
    const int fitted = perRow > 1 ? (room - widest) / (perRow - 1) : ruled;
    const int pitch = std::max(widest + kMinimumGap, std::min(ruled, fitted));
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < int(boxes.size()); ++i) {
        QCheckBox* box = boxes[i];
        const int s = PointSize(box);
        const int h = box->sizeHint().height();
        const int ruledWidth = int(box->text().size()) * s + s * 3;
        const int width = std::max(box->sizeHint().width(), std::min(ruledWidth, pitch));
        const int left = (i % perRow) * pitch + kLeftMargin;
        const int top = (i / perRow) * h + 4;
        box->setGeometry(left, top, width, h);
        box->hide();
        portBoxes.append(box);
        right = std::max(right, left + width);
        bottom = std::max(bottom, top + h);
    }
    content->resize(right, bottom + 4);

    // Units are told apart by caption, not by tabs.
    UnitPageControl->tabBar()->hide();
}

void TPortUitForm::ShowUnit(const QString& unitNumberText, const QString& modelName, int portCount)
{
    bool ok = false;
    const int unit = unitNumberText.trimmed().toInt(&ok);
    if (!ok || unit < 1 || unit > unitSheets.size())
        return;
    QWidget* sheet = unitSheets[unit - 1];
    const int index = UnitPageControl->indexOf(sheet);
    UnitPageControl->setTabText(index, UnitPageControl->tabText(index) + QLatin1Char(' ') + modelName);
    UnitPageControl->setCurrentWidget(sheet);
    const int first = (unit - 1) * kUnitStride;
    const int end = std::min<qsizetype>(first + std::max(portCount, 0), portBoxes.size());
    for (int k = first; k < end; ++k)
        portBoxes[k]->show();
}

void TPortUitForm::UncheckAll()
{
    for (QCheckBox* box : portBoxes)
        box->setChecked(false);
}

int TPortUitForm::ModelPortCount(const QString& modelName)
{
    static const struct {
        const char* model;
        int ports;
    } models[] = {{"TRX-5501", 10}, {"TRX-5502", 18}, {"TRX-5503", 28}, {"TRX-5504L", 28}, {"TRX-5505", 26}};
    for (const auto& m : models)
        if (modelName.compare(QLatin1String(m.model), Qt::CaseInsensitive) == 0)
            return m.ports;
    return 0;
}
