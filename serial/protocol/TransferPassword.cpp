#include "serial/protocol/TransferPassword.h"

#include "data/fields/settings/EmergencyFields.h"
#include "serial/jobs/HSCommunicationEvent.h"

void SetTransferPassword(const RadioDataImage* image, HSCommunicationEvent* transfer) {
    const RadioPasswordDigits values = {
        static_cast<int>(GetPasswordByte4(image)), static_cast<int>(GetPasswordByte5(image)),
        static_cast<int>(GetPasswordByte6(image)), static_cast<int>(GetPasswordByte7(image)),
        static_cast<int>(GetPasswordByte8(image)), static_cast<int>(GetPasswordByte9(image))};
    transfer->SetPassword(static_cast<int>(GetPasswordProgrammingPassword(image)), values);
}
