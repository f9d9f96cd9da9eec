#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class KvSNMPRequest2Controls;
class KvSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class StatusBar;
class TPortUitForm;
struct KvSNMPError;
struct UISnmpVar;

// The base of every dedicated window. A subclass, in its constructor:
//   1. makes its bindings: AddBinding(table, kind, index count, mode) for every variable
//      list it shows (a table window: TableForm::OpenTable);
//   2. makes its controls with the field helpers (Edit, StaticText, Selector, Checked,
//      AddPortPanel and PortPages, FreeEdit ...): each is named as on the form, bound to
//      its variable and registered as a field in the order of the form; buttons with
//      Button(name, caption, handler); a binding of its own class goes to AddBinding
//      (OpenTable) ready made;
//   3. lays itself out: TableForm::LayOut, or SetClientLayout with FormLayout's helpers;
// and overrides Refresh() (the first read once the window is shown, and its Refresh button)
// unless reading every binding in order is what it needs.
//
// What the base does for it: StatusBar1 with status panel 0 as every binding's status
// target; handlers run guarded (an error's text goes to the status line, the window stays
// usable); Write() composes one set request with the saved access flags restored however
// it ends; the shared field checks; `ready` and the waits of the asynchronous modes; and a
// close that stops every walk, waits (bounded) while a binding is busy and frees them.
class DedicatedForm : public QDialog {
    Q_OBJECT
public:
    // How a binding runs: synchronously (reads and writes finish inside the click), or
    // asynchronously, with the window's `ready` flag guarding the buttons (AsyncReady) or
    // without it (Async). An asynchronous write waits, with the message loop running, for
    // its completion before the flags are restored.
    enum class Mode { Synchronous, AsyncReady, Async };

    explicit DedicatedForm(QWidget* owner = nullptr);
    ~DedicatedForm() override;

    StatusBar* StatusBar1 = nullptr;
    // Where the status lines go: panel 0, or the whole bar (SetStatusOnBar).
    QString StatusText() const;

    // True while no refresh or write of an AsyncReady binding is outstanding.
    bool ready() const { return m_ready; }
    // The first read has run, no binding is busy and `ready` holds: what tests and
    // screenshots wait for before they look.
    bool Idle() const;
    // Stops every binding (continue flag cleared), waits while one is busy and frees them
    // and the port panel. Runs when the window closes and at the latest when it is
    // destroyed; inside a running walk the freeing waits until the walk has unwound.
    void FormClose();
    bool Closing() const { return m_closing; }
    // The bindings the window holds (none once it has closed).
    int BindingCount() const { return int(m_bindings.size()); }
    // False for an entry form that empties its fields once it has read: what it read shows
    // in its status line only.
    virtual bool ShowsReadValues() const { return true; }

    void done(int result) override;

    // A field: one control bound to one variable, with its caption and check box.
    struct Field {
        KvSNMPRequest2Edits* binding = nullptr;  // none: a control with no device column
        int variable = -1;
        QString caption;
        QWidget* control = nullptr;    // line edit, selector or the port panel
        QCheckBox* check = nullptr;    // the field's own check box (rule windows)
        bool key = false;              // an index column
        bool ports = false;            // a port bitmap: never empty
        bool onScreen = true;          // false: kept for checks and rules, not laid out
    };
    const std::vector<Field>& Fields() const { return m_fields; }
    const Field* FieldOf(const QWidget* control) const;
    const Field* FieldOfVariable(int variable, const KvSNMPRequest2Edits* binding = nullptr) const;
    QCheckBox* CheckOf(const QWidget* control) const;

    // The (first) port grid and the panel that holds it (null without one).
    TPortUitForm* PortGrid() const { return m_portGrid; }
    QWidget* PortPanel() const { return m_portPanel; }
    // Every port grid, in the order they were made (a window may bind one per bitmap).
    const QList<TPortUitForm*>& PortGrids() const { return m_portGrids; }
    // Where the port grids are laid out: the page control of PortPages, the group box of
    // PortGroup, else the panel.
    QWidget* PortArea() const;

    // The numbers 0 to count - 1 joined with commas: check box k stands for bit k.
    static QString PortIndexList(int count);
    // The window grows by a quarter when the screen has not 96 pixels per inch.
    static void ScaleForScreen(QWidget& window);
    // Selects the item with that text (none: index -1).
    static void Select(QComboBox* selector, const QString& text);
    // Combo boxes to no selection, edits empty; check boxes unticked.
    static void ClearControls(const QList<QWidget*>& controls);
    static void UntickControls(const QList<QWidget*>& controls);

protected:
    // ---- bindings -----------------------------------------------------------------------
    // A binding over a copy of the table, owned by the window, with the status line as its
    // status target. kind: 0 scalars, 3 a table whose rows the window creates.
    KvSNMPRequest2Edits* AddBinding(const UISnmpVar* table, int kind, int indexCount, Mode mode);
    // The same with a binding of the window's own class (one that overrides hooks of
    // KvSNMPRequest2Edits), made with the window as its owner.
    KvSNMPRequest2Edits* AddBinding(std::unique_ptr<KvSNMPRequest2Edits> binding, const UISnmpVar* table, int kind,
                                    int indexCount, Mode mode);
    Mode ModeOf(const KvSNMPRequest2Controls& binding) const;
    // A binding that only the window's own handlers read (a single row chosen by a click):
    // Refresh and the first read leave it out.
    void ReadOnDemand(const KvSNMPRequest2Edits* binding);
    const std::vector<std::unique_ptr<KvSNMPRequest2Edits>>& Bindings() const { return m_bindings; }

    // Reads the binding (its continue flag set again). Synchronous: returns when the walk
    // has ended; asynchronous: once it is under way, `ready` false until it ends for an
    // AsyncReady binding. False when nothing was read or could start.
    bool Read(KvSNMPRequest2Edits& binding);
    // One set request of the binding: the access flags saved, compose() leaves variables
    // out (Exclude, Include, Exclude...), the fields are taken and the request is sent; the
    // flags are restored whether the write succeeds, fails or raises. Writable variables
    // without a bound control are always left out. True when the device accepted it.
    bool Write(KvSNMPRequest2Edits& binding, const std::function<void()>& compose);
    // During compose: leave a variable out, or put it back as it was saved.
    void Exclude(int variable);
    void Include(int variable);
    // During compose: leave out every field whose check box is not ticked (a disabled one
    // counts as not ticked when asked), and every field without check box that is empty.
    void ExcludeUnticked(bool disabledCountsAsUnticked = false);
    void ExcludeEmpty();
    // During compose: leave out everything but these variables.
    void ExcludeAllBut(const QList<int>& kept);
    // During compose: leave out the variables listed for the label the selector shows
    // ({label, variables} per label; a label not listed leaves nothing out).
    using SelectionRules = std::initializer_list<std::pair<const char*, QList<int>>>;
    void ExcludeBySelection(const QComboBox* selector, SelectionRules rules);
    // The access flags as saved for the write under way.
    const std::vector<std::int32_t>& SavedAccessFlags() const { return m_savedAccessFlags; }

    // Called when a read of an asynchronous binding has ended (completed, failed or
    // stopped), after `ready` was set.
    virtual void ReadEnded(KvSNMPRequest2Edits& binding, const KvSNMPError& record);
    void SetReady(bool ready) { m_ready = ready; }
    // Lets the message loop run while the condition holds, at most timeoutMs.
    bool WaitWhile(const std::function<bool()>& condition, int timeoutMs);

    // ---- fields -------------------------------------------------------------------------
    // An edit bound to the variable with a constraint format (none: bound as it is).
    QLineEdit* Edit(int variable, const char* name, const QString& format = QString(),
                    KvSNMPRequest2Edits* binding = nullptr);
    // A sunken static text that shows the variable: a key or value the window shows and
    // does not change.
    QLabel* StaticText(int variable, const char* name, KvSNMPRequest2Edits* binding = nullptr);
    // A drop-down list filled from the variable's option list.
    QComboBox* Selector(int variable, const char* name, KvSNMPRequest2Edits* binding = nullptr);
    // Gives a field its check box, which takes the caption.
    QCheckBox* Checked(QWidget* field, const char* checkName);
    // An edit or a selector with its check box (the fields of rule windows).
    QLineEdit* CheckedEdit(int variable, const char* name, const QString& format, const char* checkName);
    QComboBox* CheckedSelector(int variable, const char* name, const char* checkName);
    // Controls with no device column: they take part in checks and rules only.
    QLineEdit* FreeEdit(const char* name, const QString& caption, const QString& format = QString());
    QComboBox* FreeSelector(const char* name, const QString& caption, const QStringList& items);
    // A check box of the form that is no field's.
    QCheckBox* CheckBox(const char* name, const QString& caption);
    // A static text bound to the variable and kept off screen: the window reads the value
    // from it (to decode it) or writes what it built into it (to send it).
    QLabel* HiddenText(int variable, const char* name, KvSNMPRequest2Edits* binding = nullptr);
    // The caption shown for a field instead of its variable's label.
    void SetCaption(QWidget* field, const QString& caption);
    // Keeps a field for its checks and rules but leaves it (and its check box) off screen.
    void HideField(QWidget* field);
    // Whether a field holds nothing: an empty edit, a selector without selection.
    static bool IsEmpty(const QWidget* field);

    // The port grid in a panel of that name, bound to the port-bitmap variable: unit
    // "Unit1" with `capacity` check boxes (12 to a line) of which the TRX-5504L's ports are
    // shown; check box k stands for bit k for k below indexCount.
    TPortUitForm* AddPortPanel(int variable, const char* panelName = "StackingPortPanel", bool stacking = false,
                               int capacity = 64, int indexCount = 64, KvSNMPRequest2Edits* binding = nullptr);
    // A page control of that name with one page per caption and grid of AddPortPanel (the
    // page is the grid's panel); it takes the port panel's place in the layout.
    QTabWidget* PortPages(const char* name, const QList<std::pair<QString, TPortUitForm*>>& pages);
    // A group box of that name and caption around the port panel; it takes the panel's place
    // in the layout.
    QGroupBox* PortGroup(const char* name, const QString& caption);
    // At least one port check box ticked; otherwise the message.
    bool CheckPortSelection(const QString& message);
    // At least one port check box ticked (false without a port panel).
    bool PortsTicked() const;

    // ---- checks (a failure shows the message, focuses the field when it is enabled and
    // returns false) ------------------------------------------------------------------------
    bool Refuse(QWidget* field, const QString& message);
    bool CheckNotEmpty(QWidget* field, const QString& message);
    bool CheckNotEmptyIfTicked(QCheckBox* check, QWidget* field, const QString& message);
    // Each field in the order given: ticked and empty fails with the message; ticked and
    // not empty then runs `then` (which shows its own message) when given.
    bool CheckTickedNotEmpty(const QList<QWidget*>& fields, const QString& message,
                             const std::function<bool(QWidget*)>& then = {});
    bool CheckIPAddressText(QLineEdit* edit, const QString& message);
    bool CheckMACAddressText(QLineEdit* edit, const QString& message);
    // Ticks every field check box on screen (only the enabled ones when asked), or unticks
    // every one.
    void TickFieldChecks(bool ticked, bool onlyEnabled = false);
    // The enabling rules' step: a field and its check box on or off; when off, the text
    // emptied if asked; the check box unticked if asked (either way).
    void SwitchField(QWidget* field, bool on, bool emptyWhenOff = false, bool untick = false);

    // ---- buttons, handlers, layout --------------------------------------------------------
    // A button whose click runs the handler guarded (Run).
    QPushButton* Button(const char* name, const QString& caption, std::function<void()> handler);
    // A button that closes the window. Not a guarded handler: a close outside every handler
    // waits for a running walk to stop before the bindings go.
    QPushButton* CloseButton(const char* name, const QString& caption = QStringLiteral("Close"));
    // Runs a handler so that an error shows its text in the status line (ShowError) and
    // nothing escapes into the event loop.
    void Run(const std::function<void()>& handler);
    // An error of a handler; the default shows it in the status line.
    virtual void ShowError(const QString& message);
    // The status lines go to the whole bar instead of panel 0.
    void SetStatusOnBar();
    // The client area above the status bar.
    void SetClientLayout(QLayout* client);
    // The field panel: the laid-out fields in `columns` columns of caption and control
    // (fields handed to a dialog of the window, FieldDialog, are the dialog's).
    QLayout* FieldPanel(int columns) const;
    // The frame of a window of scalars: the field panel in `columns` columns, the buttons in
    // a column on its right, StatusBar1 beneath.
    void LayOutFields(int columns, const QList<QWidget*>& buttons);
    // The same with the port panel (AddPortPanel) beneath the fields, in a group box of
    // that caption that takes the spare height.
    void LayOutFields(int columns, const QList<QWidget*>& buttons, const QString& portCaption);

    // What the first read and the Refresh button do; default: read every binding in order
    // (but those read on demand).
    virtual void Refresh();
    // Runs once, when the window is first shown: the first read.
    virtual void FormShow();

    void showEvent(QShowEvent* event) override;

    // The registered field of a control, to change (null when it is none).
    Field* FindField(const QWidget* control);
    Field& AddField(Field field);
    // Set by windows that grow by a quarter on screens without 96 pixels per inch; applied
    // when the window is first shown.
    bool scaleForScreen = false;
    // Set by windows that may not close while `ready` is false: the close is refused with
    // this message.
    QString notReadyCloseMessage;

private:
    void FinishClose();
    void FreeBindings();
    void ReadFinished(KvSNMPRequest2Controls& sender, const KvSNMPError& record);
    void WriteFinished(KvSNMPRequest2Controls& sender, const KvSNMPError& result);

    std::vector<std::unique_ptr<KvSNMPRequest2Edits>> m_bindings;
    std::vector<Mode> m_modes;
    std::vector<bool> m_onDemand;
    std::vector<Field> m_fields;
    // "saved access flags": every variable's flags while a write leaves some out.
    std::vector<std::int32_t> m_savedAccessFlags;
    KvSNMPRequest2Edits* m_writing = nullptr;
    bool m_writePending = false;
    int m_writeCode = 0;
    TPortUitForm* m_portGrid = nullptr;
    QWidget* m_portPanel = nullptr;
    QList<TPortUitForm*> m_portGrids;
    QTabWidget* m_portPages = nullptr;
    QGroupBox* m_portGroup = nullptr;
    QLabel* m_statusPanel = nullptr;
    bool m_statusOnBar = false;
    bool m_ready = true;
    bool m_shown = false;
    bool m_firstReadDone = false;
    bool m_closing = false;
    bool m_freed = false;
    int m_depth = 0;
};
