/*
 * Shows a fixed-size About dialog. The constructor creates one icon label per known model, the
 * bold about label, the version label and the OK button, and lays them out once from font metrics.
 * FormActivate runs on every show: it sets the texts and title and leaves visible only the icon
 * whose name matches kShownModel. An event filter on the OK button catches key presses, so
 * Shift+Alt+F3 swaps the version text for the build text, and clicking OK accepts the dialog.
 */
#include "AboutUnit.h"

#include "panel/ModelIconArt.h"
#include "platform/Application.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const kCaption = "About TRX-5500-04L Module";
const char* const kAboutText = "Kelvane TRX-5500-04L Management Module";
const char* const kVersion = "Release Version 1.20";
const char* const kBuild = "Release Version 1.20R09(Build 2010/1/19)";

constexpr int kDesignWidth = 321;
constexpr int kDesignHeight = 103;
constexpr int kTextLeft = 64;

// Removes hyphens and prefixes "Icon", e.g. "X-1" gives "IconX1"; FormActivate derives names the
// same way to find the icon to show.
QString ObjectNameOf(const QString& model)
{
    QString name = model;
    name.remove(QLatin1Char('-'));
    return QStringLiteral("Icon") + name;
}

} // namespace

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));

    for (const QString& model : ModelIconArt::Models()) {
        auto* icon = new QLabel(this);
        icon->setObjectName(ObjectNameOf(model));
        icon->setPixmap(ModelIconArt::Icon(model));
        // All icons share one position, and FormActivate leaves at most one visible.
        icon->setGeometry(16, 20, 32, 32);
        icon->setToolTip(model);
        modelIcons.append(icon);
    }

    // The label starts empty and gets its text in FormActivate, but its width is measured below
    // from kAboutText.
    AboutLabel = new QLabel(this);
    AboutLabel->setObjectName(QStringLiteral("AboutLabel"));
    QFont bold = AboutLabel->font();
    bold.setBold(true);
    AboutLabel->setFont(bold);

    VersionLabel = new QLabel(QString::fromLatin1(kVersion), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));

    BT_Ok = new QPushButton(QStringLiteral("OK"), this);
    BT_Ok->setObjectName(QStringLiteral("BT_Ok"));
    BT_Ok->setDefault(true);
    // The filter routes key presses on the button to BT_OkKeyDown.
    BT_Ok->installEventFilter(this);
    connect(BT_Ok, &QPushButton::clicked, this, [this] { RunGuarded([this] { BT_OkClick(); }); });

    // The designed box is 321 x 103; it grows only where this platform's fonts need more
    // room, sized for the longer build text as well so that F3 cuts nothing off.
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics plainMetrics(VersionLabel->font());
    const int textWidth = std::max({boldMetrics.horizontalAdvance(QString::fromLatin1(kAboutText)),
                                    plainMetrics.horizontalAdvance(QString::fromLatin1(kBuild)),
                                    plainMetrics.horizontalAdvance(QString::fromLatin1(kVersion))}) + 4;
    // E.g. a widest advance of 246 px gives textWidth 250 and width max(321, 64 + 250 + 16) = 330.
    const int width = std::max(kDesignWidth, kTextLeft + textWidth + 16);
    const int lineHeight = std::max(boldMetrics.height(), plainMetrics.height()) + 2;
    AboutLabel->setGeometry(kTextLeft, 20, textWidth, lineHeight);
    VersionLabel->setGeometry(kTextLeft, 20 + lineHeight + 6, textWidth, lineHeight);
    const QSize button(std::max(75, BT_Ok->sizeHint().width()), std::max(25, BT_Ok->sizeHint().height()));
    // The button sits at least 8 px below the version label, or lower to keep the designed bottom
    // margin; a 25 px button starts no higher than 68.
    const int buttonTop = std::max(VersionLabel->geometry().bottom() + 8, kDesignHeight - button.height() - 10);
    BT_Ok->setGeometry(width - button.width() - 12, buttonTop, button.width(), button.height());
    setFixedSize(width, std::max(kDesignHeight, buttonTop + button.height() + 10));
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RunGuarded([this] { FormActivate(); });
}

void TAboutForm::FormActivate()
{
    for (QLabel* icon : modelIcons)
        icon->setVisible(icon->objectName() == ObjectNameOf(QString::fromLatin1(kShownModel)));
    AboutLabel->setText(QString::fromLatin1(kAboutText));
    setWindowTitle(QString::fromLatin1(kCaption));
    BT_Ok->setFocus();
}

void TAboutForm::BT_OkClick()
{
    accept();
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == BT_Ok && event->type() == QEvent::KeyPress)
        RunGuarded([&] { BT_OkKeyDown(static_cast<QKeyEvent*>(event)); });
    // The key press is not consumed; the base filter still decides, so the button also handles the
    // key as usual.
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::BT_OkKeyDown(QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = event->modifiers();
    // Shift and Alt must both be held; other held modifiers do not prevent the swap.
    if (event->key() == Qt::Key_F3 && held.testFlag(Qt::ShiftModifier) && held.testFlag(Qt::AltModifier))
        VersionLabel->setText(QString::fromLatin1(kBuild));
}
