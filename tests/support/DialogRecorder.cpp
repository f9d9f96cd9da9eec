/*
 * Installs an answerer that records each request and returns queued answers, then the default; the
 * destructor reinstalls the answerer it replaced.
 */
#include "DialogRecorder.h"

DialogRecorder::DialogRecorder(DialogButton defaultAnswer) : m_default(defaultAnswer)
{
    m_previous = SetDialogAnswerer([this](const DialogRequest& r) {
        m_seen.push_back(r);
        if (m_answers.empty())
            return m_default;
        const DialogButton b = m_answers.front();
        m_answers.pop_front();
        return b;
    });
}

DialogRecorder::~DialogRecorder()
{
    SetDialogAnswerer(std::move(m_previous));
}
