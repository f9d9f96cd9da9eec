/*
 * Wraps the main agent session's callback so that whole requests can be dropped or delayed.
 * Install saves the session's callback and puts Callback in its place. Callback counts GET,
 * GETNEXT, GETBULK and SET messages and swallows every dropEvery-th one. When a delay is set, it
 * clones the PDU and registers a one-shot alarm, and Release later hands that clone to the saved
 * callback. Clones still waiting are kept in g_pending so that Uninstall can cancel their alarms
 * and free them.
 */
#include "Faults.h"

#include "NetSnmp.h"

#include <set>

extern "C" netsnmp_session* main_session;

namespace trxsim {

namespace Faults {
namespace {

netsnmp_callback g_original = nullptr;
int g_delayMs = 0;
int g_dropEvery = 0;
long g_requests = 0;

struct Delayed {
    netsnmp_session* session;
    int reqid;
    netsnmp_pdu* pdu;
    void* magic;
    unsigned int alarm = 0;
};

// Requests waiting for their alarm; what is left at the end is freed by Uninstall.
std::set<Delayed*> g_pending;

// Runs once when its alarm fires. It passes the held copy to the saved callback as a received
// message, then frees the copy and the record.
void Release(unsigned int, void* data)
{
    auto* d = static_cast<Delayed*>(data);
    g_pending.erase(d);
    g_original(NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE, d->session, d->reqid, d->pdu, d->magic);
    snmp_free_pdu(d->pdu);
    delete d;
}

bool IsRequest(const netsnmp_pdu* pdu)
{
    switch (pdu->command) {
    case SNMP_MSG_GET:
    case SNMP_MSG_GETNEXT:
    case SNMP_MSG_GETBULK:
    case SNMP_MSG_SET:
        return true;
    default:
        return false;
    }
}

int Callback(int op, netsnmp_session* session, int reqid, netsnmp_pdu* pdu, void* magic)
{
    if (op != NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || !pdu || !IsRequest(pdu))
        return g_original(op, session, reqid, pdu, magic);
    ++g_requests;
    // The count includes delayed requests. With dropEvery 3, requests 3, 6 and 9 go unanswered.
    if (g_dropEvery > 0 && g_requests % g_dropEvery == 0)
        return 1;   // handled: nobody answers
    if (g_delayMs > 0) {
        netsnmp_pdu* copy = snmp_clone_pdu(pdu);
        if (copy) {
            const struct timeval t = {g_delayMs / 1000, (g_delayMs % 1000) * 1000};
            auto* d = new Delayed{session, reqid, copy, magic};
            d->alarm = snmp_alarm_register_hr(t, 0, &Release, d);
            // A zero alarm id means registration failed. The copy is freed and the request is
            // answered at once.
            if (d->alarm != 0) {
                g_pending.insert(d);
                return 1;
            }
            snmp_free_pdu(copy);
            delete d;
        }
    }
    return g_original(op, session, reqid, pdu, magic);
}

} // namespace

void Install(int delayMs, int dropEvery)
{
    if ((delayMs <= 0 && dropEvery <= 0) || !main_session)
        return;
    g_delayMs = delayMs;
    g_dropEvery = dropEvery;
    g_original = main_session->callback;
    main_session->callback = &Callback;
}

void Uninstall()
{
    for (Delayed* d : g_pending) {
        snmp_alarm_unregister(d->alarm);
        snmp_free_pdu(d->pdu);
        delete d;
    }
    g_pending.clear();
}

} // namespace Faults

} // namespace trxsim
