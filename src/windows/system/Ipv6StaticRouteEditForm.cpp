/*
 * Builds and checks the fields of the IPv6 static route dialog. Each activation resets the fields
 * for the current mode: mode 2 presets an all-zero destination with prefix 0 and locks both
 * fields, while any other mode clears them for typing. CheckAction validates the fields before the
 * dialog's action runs. In mode 1 it checks the destination and prefix, and in every mode it
 * checks the next hop and the optional metric.
 */
#include "Ipv6StaticRouteEditForm.h"

#include "windows/DedicatedForm.h"
#include "windows/FieldChecks.h"

#include <QComboBox>
#include <QLineEdit>

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(DedicatedForm* form)
    : FieldDialog(form, "Ipv6StaticRouteEditForm")
{
}

void TIpv6StaticRouteEditForm::Activate()
{
    auto* status = Field<QComboBox>("cbxStatus");
    status->setCurrentIndex(3);   // createAndGo
    // The status is fixed, so the dialog can only create rows.
    status->setEnabled(false);
    auto* destination = Field<QLineEdit>("edtDst");
    auto* prefix = Field<QLineEdit>("edtPrefix");
    // The remaining fields start empty on every activation, whatever the previous use left in
    // them.
    DedicatedForm::ClearControls({Field<QLineEdit>("edtInterface"), Field<QLineEdit>("edtNextHop"),
                                  Field<QLineEdit>("edtMetric"), Field<QLineEdit>("edtProtocol")});
    // Mode 2 is the default route. Its destination is 32 zero characters and its prefix is 0.
    if (mode == 2) {
        destination->setText(QString(32, QLatin1Char('0')));
        prefix->setText(QStringLiteral("0"));
    } else {
        destination->clear();
        prefix->clear();
    }
    // In mode 2 the preset destination and prefix cannot be edited.
    destination->setEnabled(mode != 2);
    prefix->setEnabled(mode != 2);
    Field<QLineEdit>("edtProtocol")->setEnabled(false);
}

bool TIpv6StaticRouteEditForm::CheckIpv6Address(QLineEdit* edit)
{
    // Refuse runs only when the hex check fails, and its result becomes the answer.
    return FieldChecks::IsHexText(edit->text(), 32) || Refuse(edit, QStringLiteral("Please input a valid IPv6 address"));
}

bool TIpv6StaticRouteEditForm::CheckAction()
{
    auto* destination = Field<QLineEdit>("edtDst");
    auto* prefix = Field<QLineEdit>("edtPrefix");
    auto* nextHop = Field<QLineEdit>("edtNextHop");
    auto* metric = Field<QLineEdit>("edtMetric");
    // Only mode 1 checks the destination and prefix, because mode 2 has already filled them.
    if (mode == 1) {
        if (destination->text().isEmpty())
            return Refuse(nullptr, QStringLiteral("Please Set Destination Address"));
        if (!CheckIpv6Address(destination))
            return false;
        if (prefix->text().isEmpty())
            return Refuse(nullptr, QStringLiteral("Please Set Prefix length"));
        // A negative result is refused together with anything above 128. For example, 129 is
        // refused and 0 is accepted.
        const int length = FieldChecks::IntegerOrMinusOne(prefix->text());
        if (length < 0 || length > 128)
            return Refuse(prefix, QStringLiteral("Prefix should between 0-128"));
    }
    if (nextHop->text().isEmpty())
        return Refuse(nullptr, QStringLiteral("Please Set Next Hop Address"));
    if (!CheckIpv6Address(nextHop))
        return false;
    // The comparison ignores case, so "FE80…" and "fe80…" count as the same address. In mode 2 the
    // next hop is compared with the all-zero destination.
    if (nextHop->text().compare(destination->text(), Qt::CaseInsensitive) == 0)
        return Refuse(nextHop, QStringLiteral("Duplicate IP address, Please input a valid Next Hop"));
    // The metric is optional. An empty metric passes here, and DialogSetClick then leaves it out
    // of the write.
    if (!metric->text().isEmpty()) {
        const int value = FieldChecks::IntegerOrMinusOne(metric->text());
        if (value < 1 || value > 65535)
            return Refuse(metric, QStringLiteral("Metric should between 1-65535"));
    }
    return true;
}
