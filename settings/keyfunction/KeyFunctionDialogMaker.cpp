/*
 * Decides by the product type stored in the image which Key Function dialog is built, and hands
 * its ownership to the caller.
 */
#include "settings/keyfunction/KeyFunctionDialogMaker.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "settings/keyfunction/CKeyFunctionDlg.h"
#include "settings/keyfunction/CKeyFunctionDlgM.h"

std::unique_ptr<CDialog> MakeKeyFunctionDialog(RadioDataImage* image, CWnd* parent) {
    if (GetRadioInfoProductType(image) == 0)
        return std::make_unique<CKeyFunctionDlgM>(image, parent);
    return std::make_unique<CKeyFunctionDlg>(image, parent);
}
