/*
 * Checks the about dialog as it is shown: its fixed texts, that only one of its stacked model
 * icons is visible, that its labels fit, that a Shift+Alt+F3 chord on the OK button alone swaps in
 * the build text, and that OK accepts and closes. Press sends a press and a release straight to a
 * widget, so no real keyboard focus is needed.
 */
#include "app/AboutUnit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Both a press and a release are sent, so a handler acting on either one sees the key;
    // sendEvent delivers synchronously, so the effect is there on return.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

// Text that fits its label: the label is at least as wide and tall as the text needs.
void ExpectUnclipped(const QLabel* label)
{
    // sizeHint is what the label asks for its current text and font, so a smaller width or height
    // means the text is cut.
    const QSize need = label->sizeHint();
    EXPECT_GE(label->width(), need.width()) << label->objectName().toStdString();
    EXPECT_GE(label->height(), need.height()) << label->objectName().toStdString();
    // geometry() is in parent coordinates, which is why it is compared with the parent's own rect.
    EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << label->objectName().toStdString();
}

TEST(AboutForm, ActivationShowsModuleTextsAndOnlyTheDrawnModelIcon)
{
    TAboutForm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "About TRX-5500-04L Module");
    EXPECT_EQ(form.findChild<QLabel*>("AboutLabel")->text(), "Kelvane TRX-5500-04L Management Module");
    EXPECT_TRUE(form.AboutLabel->font().bold());
    EXPECT_EQ(form.findChild<QLabel*>("VersionLabel")->text(), "Release Version 1.20");
    EXPECT_EQ(form.findChild<QPushButton*>("BT_Ok")->text(), "OK");
    // All five icons share one rectangle and each has a pixmap, so exactly one visible icon proves
    // the others are hidden rather than drawn underneath it.
    ASSERT_EQ(form.modelIcons.size(), 5);
    int shown = 0;
    for (QLabel* icon : form.modelIcons) {
        EXPECT_EQ(icon->geometry(), QRect(16, 20, 32, 32));
        EXPECT_FALSE(icon->pixmap().isNull());
        if (icon->isVisible()) {
            ++shown;
            EXPECT_EQ(icon->objectName(), "IconTRX5504L");
        }
    }
    EXPECT_EQ(shown, 1);
    EXPECT_GE(form.width(), 321);
    EXPECT_GE(form.height(), 103);
    ExpectUnclipped(form.AboutLabel);
    ExpectUnclipped(form.VersionLabel);
    EXPECT_TRUE(form.rect().contains(form.BT_Ok->geometry()));
}

TEST(AboutForm, ShiftAltF3OnOkShowsTheBuild)
{
    TAboutForm form;
    form.show();
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
    } ignored[] = {{Qt::NoModifier, Qt::Key_F3},
                   {Qt::ShiftModifier, Qt::Key_F3},
                   {Qt::AltModifier, Qt::Key_F3},
                   {Qt::ShiftModifier | Qt::AltModifier, Qt::Key_F2}};
    // Each near miss, with a modifier missing or on the wrong key, must leave the version text as
    // it was.
    for (const auto& keys : ignored) {
        Press(form.BT_Ok, keys.key, keys.modifiers);
        EXPECT_EQ(form.VersionLabel->text(), "Release Version 1.20");
    }
    // The chord counts only on the OK button.
    Press(&form, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(form.VersionLabel->text(), "Release Version 1.20");
    // The full chord on OK changes the text, and the form is still visible afterwards, so the
    // chord does not also press OK.
    Press(form.BT_Ok, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(form.VersionLabel->text(), "Release Version 1.20R09(Build 2010/1/19)");
    ExpectUnclipped(form.VersionLabel);
    EXPECT_TRUE(form.isVisible());
}

TEST(AboutForm, OkCloses)
{
    TAboutForm form;
    form.show();
    form.BT_Ok->click();
    EXPECT_FALSE(form.isVisible());
    // Clicking OK both hides the dialog and ends it with the Accepted result.
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
