/*
 * Stores the response code before emitting arrived(), so listeners find it set.
 */
#include "PortalResponse.h"

void PortalResponse::receive(uint code, const QVariantMap &)
{
    response = code;
    emit arrived();
}
