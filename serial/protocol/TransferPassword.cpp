#include "serial/protocol/TransferPassword.h"

#include "data/fields/settings/EmergencyFields.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/protocol/RadioIdentityChecks.h"

void SetTransferPassword(const RadioDataImage* image, HSCommunicationEvent* transfer) {
    const RadioPasswordDigits values = {
        static_cast<int>(GetPasswordByte4(image)), static_cast<int>(GetPasswordByte5(image)),
        static_cast<int>(GetPasswordByte6(image)), static_cast<int>(GetPasswordByte7(image)),
        static_cast<int>(GetPasswordByte8(image)), static_cast<int>(GetPasswordByte9(image))};
    // A password block the document does not hold names no password: the
    // user is asked for the radio's, as for a document without one.
    const bool held = image->Holds(kPasswordId);
    transfer->SetPassword(held ? static_cast<int>(GetPasswordProgrammingPassword(image)) : 0, values);
}
