#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class DedicatedForm;
class QPushButton;

// The add or edit dialog of a dedicated window whose fields are not beside its list: the
// window makes and binds the fields with its own field helpers (so its bindings, checks
// and write composition see them as usual) and hands them to the dialog, which lays them
// out under their captions above one action button. The window creates the dialog once,
// sets caption, button text and mode, and shows it modally for each Add or Edit.
//
// A subclass (one per window, named as on the form) provides:
//   Activate     what the form does each time it is shown (fields emptied, enabled ...)
//   CheckAction  the checks of its action button, in order; false stops
// The action button then runs the window's write (SetAction), which closes the dialog.
class FieldDialog : public QDialog {
    Q_OBJECT
public:
    explicit FieldDialog(DedicatedForm* form, const char* name);

    DedicatedForm* Form() const { return m_form; }
    // One line per field, in this order; fields the window keeps off screen stay hidden.
    void SetFields(const QList<QWidget*>& controls);
    QPushButton* ActionButton() const { return m_action; }
    // A second button beside the action button that closes the dialog without writing;
    // made before SetFields lays the dialog out.
    QPushButton* AddCloseButton(const char* name = "btnClose", const QString& caption = QStringLiteral("Close"));
    QPushButton* CloseButton() const { return m_close; }
    // The button's caption and the window's write it runs once CheckAction passed.
    void SetAction(const QString& caption, std::function<void()> write);
    // The action button's click: the checks, then the write.
    void ActionClick();

protected:
    virtual void Activate() {}
    virtual bool CheckAction() { return true; }
    // A failed check: the message in a box owned by the dialog, the focus on the field
    // when it is enabled; false.
    bool Refuse(QWidget* field, const QString& message);
    // A field of the dialog by object name.
    template <class W>
    W* Field(const char* name) const
    {
        return findChild<W*>(QLatin1String(name));
    }

    void showEvent(QShowEvent* event) override;

private:
    DedicatedForm* m_form;
    QPushButton* m_action;
    QPushButton* m_close = nullptr;
    std::function<void()> m_write;
};
