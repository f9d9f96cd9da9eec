/*
 * Builds the column of labels and buttons on the right of a view and stacks it vertically. The
 * constructor creates every control in layout order and appends each to m_controls, the list that
 * both ControlWidth and Arrange walk. Add, Delete, Stop and the spare label are hidden before the
 * first Arrange, so they take no space. Each button reports its press to StatusHold, and it swaps
 * its caption for a glyph when the picture file loads.
 */
#include "CtrlBtnPanel.h"

#include "platform/Paths.h"
#include "platform/StatusHold.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TCtrlBtnPanel::TCtrlBtnPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CtrlBtnPanel"));

    lblCount = new QLabel(QStringLiteral("0"), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    lblCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblCount->setAlignment(Qt::AlignCenter);
    // The order of appends to m_controls is the stacking order Arrange uses, so a control appended
    // out of sequence moves in the column.
    m_controls << lblCount;

    lblCaption = new QLabel(QStringLiteral("Samples"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    m_controls << lblCaption;

    btnRefresh = AddButton("btnRefresh", QStringLiteral("Refresh"), QStringLiteral("\\Get.bmp"));
    btnEdit = AddButton("btnEdit", QStringLiteral("Edit"), QStringLiteral("\\Set.bmp"));
    btnSetChecked = AddButton("btnSetChecked", QStringLiteral("Set Checked"), QStringLiteral("\\SetCheck.bmp"));
    btnAdd = AddButton("btnAdd", QStringLiteral("Add"), QStringLiteral("\\Add.bmp"));
    btnDelete = AddButton("btnDelete", QStringLiteral("Delete"), QStringLiteral("\\Delete.bmp"));
    btnCheckAll = AddButton("btnCheckAll", QStringLiteral("Check All"), QStringLiteral("\\SelectAll.bmp"));
    btnClearChecks = AddButton("btnClearChecks", QStringLiteral("Clear Checks"), QStringLiteral("\\SelectNone.bmp"));
    btnStop = AddButton("btnStop", QStringLiteral("Stop"), QStringLiteral("\\Stop.bmp"));
    btnClose = AddButton("btnClose", QStringLiteral("Close"), QStringLiteral("\\Close.bmp"));

    lblSpare = new QLabel(this);
    lblSpare->setObjectName(QStringLiteral("lblSpare"));
    lblSpare->hide();
    m_controls << lblSpare;

    // These start hidden; a panel that shows one of them must call Arrange again to open a gap for
    // it.
    btnAdd->hide();
    btnDelete->hide();
    btnStop->hide();
    Arrange();
}

QPushButton* TCtrlBtnPanel::AddButton(const char* name, const QString& caption, const QString& glyphFile)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // In a dialog an auto-default button becomes the default when it has focus, and Enter would
    // press it; turning that off stops it.
    button->setAutoDefault(false);
    // This fires on press, before the click completes, and captures nothing, so every button makes
    // the same call.
    connect(button, &QPushButton::pressed, this, [] { StatusHold::UserAction(); });
    // The glyph is looked for where the module runs, as the installation places it.
    const QString path = NativePath(QDir::currentPath() + glyphFile);
    if (QFileInfo::exists(path)) {
        const QPixmap glyph(path);
        // The text is replaced only when the file exists and decodes to a picture. A missing or
        // unreadable file leaves a plain text button. The caption moves to the tooltip so the
        // button still has its name.
        if (!glyph.isNull()) {
            button->setText(QString());
            button->setToolTip(caption);
            button->setIcon(QIcon(glyph));
            // The icon is drawn at the picture's own size, not scaled.
            button->setIconSize(glyph.size());
        }
    }
    m_controls << button;
    return button;
}

int TCtrlBtnPanel::ControlWidth() const
{
    // Hidden controls do not count, so a hidden long caption cannot widen the column; one visible
    // hint of 110 makes every control 110 wide.
    int width = kDesignedWidth;
    for (QWidget* w : m_controls) {
        if (!w->isHidden())
            width = std::max(width, w->sizeHint().width());
    }
    return width;
}

void TCtrlBtnPanel::Arrange()
{
    const int width = ControlWidth();
    int top = kMargin;
    for (QWidget* w : m_controls) {
        const int height = w->sizeHint().height();
        w->setGeometry(kMargin, top, width, height);
        // Hidden controls still get a geometry at the current top, but only visible ones push the
        // next top down.
        if (!w->isHidden())
            top += height + kSpacing;
    }
    // Close is the last visible control, so its bottom ends the panel. For example, top 200 and
    // height 23 give bottom() 222, and 222 + 1 + 10 = 233.
    const int height = btnClose->geometry().bottom() + 1 + kMargin;
    // The width is fixed but the height is only a minimum, so the panel can grow taller with its
    // parent.
    setFixedWidth(kMargin + width + kMargin);
    setMinimumHeight(height);
    resize(kMargin + width + kMargin, height);
}
