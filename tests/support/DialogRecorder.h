#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <vector>

// Stands in for the user at message boxes while it lives: records every box and answers
// with the queued answers, then with the default.
class DialogRecorder {
public:
    explicit DialogRecorder(DialogButton defaultAnswer = DialogButton::Ok);
    ~DialogRecorder();
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    void Answer(DialogButton next) { m_answers.push_back(next); }
    const std::vector<DialogRequest>& Seen() const { return m_seen; }
    int Count() const { return int(m_seen.size()); }
    // Text of the last box, empty when none was shown.
    QString LastText() const { return m_seen.empty() ? QString() : m_seen.back().text; }
    QString LastTitle() const { return m_seen.empty() ? QString() : m_seen.back().title; }
    void Clear() { m_seen.clear(); }

private:
    DialogAnswerer m_previous;
    DialogButton m_default;
    std::deque<DialogButton> m_answers;
    std::vector<DialogRequest> m_seen;
};
