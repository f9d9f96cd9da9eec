/*
 * The dot3 TLV dialog: the shared dialog built with the dot3 name set plus a hidden powerViaMDI
 * box.
 */
#include "LLDPDot3PortConfigurationForm.h"

TLLDPDot3PortConfigurationForm::TLLDPDot3PortConfigurationForm(QWidget* owner, QLineEdit* target)
    : TLLDPPortConfigurationForm(owner, target, LldpBits::Dot3Tlvs, {QStringLiteral("powerViaMDI")})
{
    setObjectName(QStringLiteral("LLDPDot3PortConfigurationForm"));
}
