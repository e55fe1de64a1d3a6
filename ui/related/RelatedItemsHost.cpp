/*
 * Keeps the installed host as a plain pointer, null until set, never deleted here.
 */
#include "ui/related/RelatedItemsHost.h"

namespace {

RelatedItemsHost* g_host = nullptr;

} // namespace

RelatedItemsHost* GetRelatedItemsHost() {
    return g_host;
}

void SetRelatedItemsHost(RelatedItemsHost* host) {
    g_host = host;
}
