/*
 * Routes every message box and file dialog through one of two replaceable answer functions, so
 * that tests can answer for the user. Each call first asks the installed answerer. Without one, a
 * headless run on the offscreen platform logs the request to stderr and returns the cancelling
 * answer or an empty name. Otherwise a real QMessageBox or QFileDialog runs modally, with button
 * sets and kinds mapped to Qt's and Qt's answer mapped back.
 */
#include "Dialogs.h"

#include "Application.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

// Function-local statics, so the answerers exist before any global's constructor installs one.
DialogAnswerer& Answerer()
{
    static DialogAnswerer answerer;
    return answerer;
}

FileNameAnswerer& FileAnswerer()
{
    static FileNameAnswerer answerer;
    return answerer;
}

bool Headless()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

QMessageBox::StandardButtons ToQt(DialogButtons b)
{
    switch (b) {
    case DialogButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case DialogButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case DialogButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(DialogKind k)
{
    switch (k) {
    case DialogKind::Information: return QMessageBox::Information;
    case DialogKind::Warning: return QMessageBox::Warning;
    case DialogKind::Error: return QMessageBox::Critical;
    case DialogKind::Confirmation: return QMessageBox::Question;
    case DialogKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

// Any button outside these four gives None, which ShowDialog then replaces with the cancelling
// answer.
DialogButton FromQt(int b)
{
    switch (b) {
    case QMessageBox::Ok: return DialogButton::Ok;
    case QMessageBox::Cancel: return DialogButton::Cancel;
    case QMessageBox::Yes: return DialogButton::Yes;
    case QMessageBox::No: return DialogButton::No;
    default: return DialogButton::None;
    }
}

// Closing a box without a button counts as its cancelling answer.
DialogButton Dismissed(DialogButtons b)
{
    switch (b) {
    case DialogButtons::OkCancel: return DialogButton::Cancel;
    case DialogButtons::YesNo: return DialogButton::No;
    case DialogButtons::Ok: break;
    }
    return DialogButton::Ok;
}

} // namespace

DialogAnswerer SetDialogAnswerer(DialogAnswerer answerer)
{
    // The previous answerer is moved out before the new one goes in, so a test can put it back
    // when it is done.
    DialogAnswerer previous = std::move(Answerer());
    Answerer() = std::move(answerer);
    return previous;
}

DialogButton ShowDialog(const DialogRequest& request)
{
    // An installed answerer answers every box on any platform, and no box is shown.
    if (Answerer())
        return Answerer()(request);
    // Without a screen nobody can answer: never block a headless run.
    if (Headless()) {
        std::fprintf(stderr, "unanswered dialog \"%s\": %s\n", qPrintable(request.title), qPrintable(request.text));
        return Dismissed(request.buttons);
    }
    QMessageBox box(ToQt(request.kind), request.title, request.text, ToQt(request.buttons), request.owner);
    const int result = box.exec();
    const DialogButton b = FromQt(result);
    // An answer that maps to none of the four buttons counts as the cancelling answer of the box's
    // button set.
    return b == DialogButton::None ? Dismissed(request.buttons) : b;
}

void ShowMessage(const QString& text, QWidget* owner)
{
    ShowDialog({owner, text, AppTitle(), DialogKind::Plain, DialogButtons::Ok});
}

DialogButton MessageBox(QWidget* owner, const QString& text, const QString& title, DialogButtons buttons, DialogKind kind)
{
    return ShowDialog({owner, text, title, kind, buttons});
}

DialogButton MessageDlg(QWidget* owner, const QString& text, DialogKind kind, DialogButtons buttons)
{
    QString title;
    switch (kind) {
    case DialogKind::Information: title = QStringLiteral("Information"); break;
    case DialogKind::Warning: title = QStringLiteral("Warning"); break;
    case DialogKind::Error: title = QStringLiteral("Error"); break;
    case DialogKind::Confirmation: title = QStringLiteral("Confirm"); break;
    // A plain box is titled with the application title, as ShowMessage does.
    case DialogKind::Plain: title = AppTitle(); break;
    }
    return ShowDialog({owner, text, title, kind, buttons});
}

FileNameAnswerer SetFileNameAnswerer(FileNameAnswerer answerer)
{
    FileNameAnswerer previous = std::move(FileAnswerer());
    FileAnswerer() = std::move(answerer);
    return previous;
}

namespace {

// Saving and opening differ only in the dialog's mode and whether a suffix is added.
QString AskFileName(const FileDialogRequest& request, bool save)
{
    if (FileAnswerer())
        return FileAnswerer()(request);
    if (Headless()) {
        std::fprintf(stderr, "unanswered file dialog \"%s\"\n", qPrintable(request.title));
        return QString();
    }
    QFileDialog dialog(request.owner, request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.filter.isEmpty())
        dialog.setNameFilters({request.filter, QStringLiteral("All files (*)")});
    if (save)
        dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.suggestedPath);
    // Cancelling, or accepting with no file selected, gives an empty name, the same as the
    // headless case.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString AskSaveFileName(const FileDialogRequest& request)
{
    return AskFileName(request, true);
}

QString AskOpenFileName(const FileDialogRequest& request)
{
    return AskFileName(request, false);
}
