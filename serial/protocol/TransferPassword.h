#pragma once
// Hands the document's radio password to a transfer before its job runs:
// the six password values and whether the password is enabled (never when
// the document does not hold its password block).
#include "data/image/RadioDataImage.h"

class HSCommunicationEvent;

void SetTransferPassword(const RadioDataImage* image, HSCommunicationEvent* transfer);
