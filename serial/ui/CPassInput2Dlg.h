#pragma once
// The small modal prompt in which the user types the radio's programming
// password while a job talks to the radio. It checks nothing: the job
// compares what was typed.
#include "platform/win/dialogs/CDialog.h"
#include "resources/ResourceIds.h"
#include "share/tables/OptionItem.h"

#include <string>

class CPassInput2Dlg : public CDialog {
public:
    static constexpr UINT IDD = IDD_PASS_INPUT2;
    static constexpr int kPasswordEdit = IDC_PASS_INPUT2_PASSWORD;
    static constexpr int kPromptText = IDC_PASS_INPUT2_PROMPT;

    CPassInput2Dlg();

    // The prompt's title, text and text limit by prompt kind.
    static OptionTable& PasswordPromptTitleOptions();
    static OptionTable& PasswordPromptTextOptions();
    static int MaximumLength(int kind);

    std::string m_strPassword; // the text entered
    int m_nKind = 0;           // the prompt kind; always 0 here

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
