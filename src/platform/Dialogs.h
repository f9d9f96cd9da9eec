#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every message box of the module goes through these functions, so that tests can stand
// in for the user: an installed answerer sees each box and chooses the button.
enum class DialogButton { None, Ok, Cancel, Yes, No };
enum class DialogButtons { Ok, OkCancel, YesNo };
enum class DialogKind { Plain, Information, Warning, Error, Confirmation };

struct DialogRequest {
    QWidget* owner = nullptr;
    QString text;
    QString title;
    DialogKind kind = DialogKind::Plain;
    DialogButtons buttons = DialogButtons::Ok;
};

using DialogAnswerer = std::function<DialogButton(const DialogRequest&)>;

// Installs the answerer (an empty function removes it) and returns the previous one.
DialogAnswerer SetDialogAnswerer(DialogAnswerer answerer);

// The general box: text, title, kind and buttons; returns the button chosen.
DialogButton ShowDialog(const DialogRequest& request);

// A box titled with the application title with a single OK button.
void ShowMessage(const QString& text, QWidget* owner = nullptr);
// A box with its own title.
DialogButton MessageBox(QWidget* owner, const QString& text, const QString& title,
                        DialogButtons buttons = DialogButtons::Ok, DialogKind kind = DialogKind::Plain);
// A box titled after its kind ("Warning", "Confirm", "Error", "Information").
DialogButton MessageDlg(QWidget* owner, const QString& text, DialogKind kind, DialogButtons buttons);

// The file dialogs go the same way: an installed file-name answerer stands in for the
// user, so that no test waits at a real dialog.
struct FileDialogRequest {
    QWidget* owner = nullptr;
    QString title;
    QString suggestedPath;   // the directory and file name the dialog starts with
    QString filter;          // e.g. "CSV files (*.csv)"
    QString defaultSuffix;   // appended when the name typed has none, e.g. "csv"
};

using FileNameAnswerer = std::function<QString(const FileDialogRequest&)>;

// Installs the answerer (an empty function removes it) and returns the previous one.
FileNameAnswerer SetFileNameAnswerer(FileNameAnswerer answerer);

// Asks for the name of a file to write (the dialog asks before replacing a file); empty
// when the user cancelled.
QString AskSaveFileName(const FileDialogRequest& request);
// Asks for the name of an existing file to read; empty when the user cancelled. The same
// answerer stands in for the user.
QString AskOpenFileName(const FileDialogRequest& request);
