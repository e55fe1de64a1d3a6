// The ids the programs' resource scripts (hs730.rc, zu7.rc) and their code
// share: commands, dialogs, controls and strings. Each script includes this
// file, so a name here is the one number both sides use. Plain #define lines
// only (NAME number): the script reader understands nothing else. The framework's own ids (New,
// Open, Copy, IDOK, ...) live with the window layer.
#pragma once
// The columns are aligned by hand.
// clang-format off

// ---- Commands --------------------------------------------------------------
// Menu items and keys; the comment gives where the command sits.

#define ID_FILE_CONFIGURE                   32775  // File > Configure
#define ID_VIEW_HELP_TOPIC                  32776  // View > Sub Items > Help Topic
#define ID_VIEW_RELATED_ITEM                32777  // View > Sub Items > Related Item
#define ID_FILE_HTML_PREVIEW                32809  // File > Print Preview
#define ID_FILE_HTML_PAGE_SETUP             32810  // File > Page Setup
#define ID_FILE_EXPORT_TO_FILE              32812  // File > Export to File
#define ID_VIEW_CHANGE_DISPLAY_MODE         32819  // View > Change Display Mode
#define ID_COMMON_HARDWARE                  32832  // Common > Hardware
#define ID_COMMON_OPTION                    32833  // Common > Option
#define ID_COMMON_POWER_SAVING              32834  // Common > Power Saving
#define ID_COMMON_FRONT_PANEL               32835  // Common > Front Panel
#define ID_COMMON_KEY_FUNCTION              32836  // Common > Key Function
#define ID_COMMON_EMERGENCY                 32837  // Common > Emergency
#define ID_COMMON_PASSWORD                  32838  // Common > Password
#define ID_COMMON_DIRECT_CH                 32839  // Common > Direct CH
#define ID_COMMON_MOBILE_D_SUB_15           32840  // Common > Mobile D-SUB 15
#define ID_COMMON_MISCELLANEOUS             32841  // Common > Miscellaneous
#define ID_COMMON_CH_ANNOUNCEMENT           32842  // Common > CH Announcement
#define ID_COMMON_MARKETING                 32843  // Common > Marketing
#define ID_COMMON_VOTE_MENU                 32844  // Common > Vote Menu
#define ID_SIGNALING_DTMF_DIALING           32845  // Signaling > DTMF > DTMF Dialing
#define ID_SIGNALING_DTMF_ANI               32846  // Signaling > DTMF > DTMF ANI
#define ID_SIGNALING_DTMF_PAGE              32847  // Signaling > DTMF > DTMF Page
#define ID_SIGNALING_2_TONE_SETTING         32848  // Signaling > 2-Tone > 2-Tone Setting
#define ID_SIGNALING_2_TONE_SYSTEM          32849  // Signaling > 2-Tone > 2-Tone System
#define ID_SIGNALING_5_TONE_COMMON          32850  // Signaling > 5-Tone > 5-Tone Common
#define ID_SIGNALING_5_TONE_TABLE           32851  // Signaling > 5-Tone > 5-Tone Table
#define ID_SIGNALING_5_TONE_SYSTEM          32852  // Signaling > 5-Tone > 5-Tone System
#define ID_SIGNALING_5_TONE_STATUS          32853  // Signaling > 5-Tone > 5-Tone Status
#define ID_SIGNALING_SELECTABLE_TONE        32854  // Signaling > Selectable Tone
#define ID_RADIO_UPLOAD                     32855  // Radio > Upload
#define ID_RADIO_DOWNLOAD                   32856  // Radio > Download
#define ID_RADIO_BASIC_ALIGNMENT            32857  // Radio > Basic Alignment
#define ID_RADIO_CH_FINE_ALIGNMENT          32858  // Radio > CH Fine Alignment
#define ID_RADIO_ALIGNMENT                  32859  // Radio > Alignment
#define ID_RADIO_DATA_RECOVERY              32860  // Radio > Radio Data Recovery
#define ID_RADIO_ADJ_DATA_RETURN_TO_DEFAULT 32861  // Radio > ADJ-Data Return to Default
#define ID_RADIO_FIRMWARE_UPDATE            32862  // Radio > Firmware Update
#define ID_CHANNEL_SCAN_SETTING             32863  // Channel > Scan Setting
#define ID_CHANNEL_GROUP_ALLOCATION         32864  // Channel > Group Allocation
#define ID_HELP_TOPICS                      32865  // Help > Help Topics
#define ID_HELP_GET_STARTED                 32866  // Help > Get Started
#define ID_COMMON_MARKETING_INFO            32867  // Marketing, second command of the same screen
#define ID_CHANNEL_SEARCH_SETTING           32868  // Channel > Search Setting
#define ID_ZONE_LIST_DELETE                 32872  // zone list context menu: Delete
#define ID_ZONE_LIST_INSERT                 32873  // zone list context menu: Insert
#define ID_ZONE_CLEAR_CH_COUNT              32874  // Group Allocation context menu: Clear CH Count
#define ID_GOTO_CHANNEL                     32883  // Ctrl+G
#define ID_SIGNALING_SDL1200_COMMON         32888  // Signaling > SDL1200 > SDL1200 Common
#define ID_SIGNALING_SDL1200_SYSTEM         32889  // Signaling > SDL1200 > SDL1200 System
#define ID_SIGNALING_SDL1200_CALL           32890  // Signaling > SDL1200 > SDL1200 Call
#define ID_EDIT_CH_COPY                     32891  // Edit > CH Copy
#define ID_EDIT_CH_PASTE                    32892  // Edit > CH Paste
#define ID_FILE_CONVERT                     32893  // File > File Convert
#define ID_EDIT_CH_CUT                      32894  // Edit > CH Cut(x)
#define ID_EDIT_CH_INSERT                   32895  // Edit > CH Insert
#define ID_EDIT_CH_NEW                      32896  // Edit > CH New
#define ID_FILE_LANGUAGE                    32900  // File > Language
#define ID_GRID_ROW_COPY                    32901  // Edit > Row Copy
#define ID_GRID_ROW_PASTE                   32902  // Edit > Row Paste
#define ID_VIEW_SETUP_TYPE                  32925  // View > Setup Type
#define ID_RADIO_SELECT_DOWNLOAD            32927  // Radio > Select Download
#define ID_EDIT_ASSIGN_TO_CURRENT_GROUP     32931  // Edit > Assign to Current Group
#define ID_EDIT_SET_TO_PRI_1_CH             32932  // Edit > Set to Pri-1 CH
#define ID_EDIT_CANCEL_THE_PRI_1_CH         32933  // Edit > Cancel the Pri-1 CH
#define ID_LTR_COMMON                       32935  // Common > LTR > Common
#define ID_LTR_UNIVERSAL_ID_LIST            32936  // Common > LTR > Universal ID List
#define ID_RADIO_MAINTENANCE                32937  // Radio > Maintenance
#define ID_DIGITAL_DMR_COMMON               32938  // Digital > DMR Common
#define ID_DIGITAL_CONTACT_LIST             32939  // Digital > Contact List
#define ID_DIGITAL_RX_GROUP_LIST            32940  // Digital > RX Group List
#define ID_RADIO_CONVERT_F928_TO_F615       32942  // Radio > Convert F928 to F615
#define ID_RADIO_CONVERT_F615_TO_F928       32943  // Radio > Convert F615 to F928
#define ID_FILE_IMPORT_DISPLAY_FONT         32944  // display font import
#define ID_DIGITAL_TEXT_MESSAGE             32945  // Digital > Text Message
#define ID_VIEW_FONT_SIZE_85                32951  // View > Font Size > 85%
#define ID_VIEW_FONT_SIZE_100               32952  // View > Font Size > 100%
#define ID_VIEW_FONT_SIZE_125               32953  // View > Font Size > 125%
#define ID_VIEW_FONT_SIZE_150               32954  // View > Font Size > 150%
#define ID_VIEW_AUTO_GRID_WIDTH             32955  // View > Auto Grid Width
#define ID_GRID_AUTO_GRID_WIDTH             32956  // View > Auto Grid Width
#define ID_SIGNALING_TELVEX_ANI             32961  // Signaling > Telvex > Telvex ANI
#define ID_MAIN_ITEM_VISIBLE                33400  // View > Main Items > Visible
#define ID_MAIN_ITEM_DIGITAL                33401  // View > Main Items > Digital
#define ID_MAIN_ITEM_ANALOG                 33402  // View > Main Items > Analog
#define ID_MAIN_ITEM_P2                     33403  // View > Main Items > P2
#define ID_MAIN_ITEM_DIGITAL_ANALOG         33404  // View > Main Items > Digital/Analog
#define ID_MAIN_ITEM_W_N                    33405  // View > Main Items > W/N
#define ID_MAIN_ITEM_FREQUENCY              33407  // View > Main Items > Frequency
#define ID_MAIN_ITEM_COLOR_CODE             33408  // View > Main Items > Color Code
#define ID_MAIN_ITEM_REPEATER_SLOT          33409  // View > Main Items > Repeater Slot
#define ID_MAIN_ITEM_RX_GROUP_LIST          33410  // View > Main Items > RX Group List
#define ID_MAIN_ITEM_PRIVATE_CONFIRM        33411  // View > Main Items > Private Confirm
#define ID_MAIN_ITEM_CONTACT_NO             33412  // View > Main Items > Contact No.
#define ID_MAIN_ITEM_SUB_AUDIO              33413  // View > Main Items > Sub Audio
#define ID_MAIN_ITEM_ANI                    33414  // View > Main Items > ANI
#define ID_MAIN_ITEM_SIGNALING              33415  // View > Main Items > Signaling
#define ID_MAIN_ITEM_SQUELCH                33416  // View > Main Items > Squelch
#define ID_MAIN_ITEM_PRXS                   33417  // View > Main Items > PRXS
#define ID_MAIN_ITEM_SCAN_ALLOCATION        33418  // View > Main Items > Scan Allocation
#define ID_MAIN_ITEM_AUTO_SCAN              33419  // View > Main Items > Auto Scan
#define ID_MAIN_ITEM_POWER_SAVE             33420  // View > Main Items > Power Save
#define ID_MAIN_ITEM_TX_POWER               33421  // View > Main Items > TX Power
#define ID_MAIN_ITEM_TOT                    33422  // View > Main Items > TOT
#define ID_MAIN_ITEM_PRIORITY_MIC           33423  // View > Main Items > Priority MIC
#define ID_MAIN_ITEM_VOX                    33424  // View > Main Items > VOX
#define ID_MAIN_ITEM_PRIVACY_ENCRYPTION     33425  // View > Main Items > Privacy/Encryption
#define ID_MAIN_ITEM_ALLOW_TA               33426  // View > Main Items > Allow TA
#define ID_MAIN_ITEM_LOCK_OUT               33427  // View > Main Items > Lock Out
#define ID_MAIN_ITEM_SURVEILLANCE           33429  // View > Main Items > Surveillance
#define ID_MAIN_ITEM_FLAT_TX                33432  // View > Main Items > Flat TX
#define ID_MAIN_ITEM_EMPHASIS               33433  // View > Main Items > Emphasis
#define ID_MAIN_ITEM_HPF                    33434  // View > Main Items > HPF
#define ID_MAIN_ITEM_SPL                    33435  // View > Main Items > SPL
#define ID_MAIN_ITEM_CH_INFORMATION         33436  // View > Main Items > CH Information
#define ID_MAIN_ITEM_EMERGENCY_SYSTEM       33438  // View > Main Items > Emergency System
#define ID_MAIN_ITEM_EQUALIZER              33439  // View > Main Items > Equalizer
#define ID_MAIN_ITEM_ALLOW_INTERRUPTION     33440  // View > Main Items > Allow Interruption
#define ID_MAIN_ITEM_DIRECT_MODE            33441  // View > Main Items > Direct Mode
#define ID_MAIN_ITEM_TIMING_LEADER          33442  // View > Main Items > Timing Leader
#define ID_MAIN_ITEM_AUTO_SEARCH            33443  // View > Main Items > Auto Search

// ---- Dialogs ---------------------------------------------------------------
// Dialog templates; the comment gives the class and the caption.

#define IDD_ABOUT                           100  // CAbout, "About HS730"
#define IDD_MAIN_INFO                       101  // CMainInfoDlg
#define IDD_RELATED                         132  // CRelatedDlg, "Related Items"
#define IDD_RELATED_ITEM                    133  // CRelatedItem, "Related Items"
#define IDD_CH_DATA                         134  // ChannelList, "CH DATA"
#define IDD_HELP_TOPICS                     138  // CHelpTopics, "Help Topics"
#define IDD_ZONE_LIST                       140  // CZoneList
#define IDD_CHANNEL_INFO_WINDOW             142  // ChannelInfoControls, "Channel Information"
#define IDD_CHANNEL_INFO_PAGE               143  // ChannelInfoControls
#define IDD_FLOATING_SCREEN                 166  // CDialogDmy, "Floating Screen"
#define IDD_2_TONE_SYSTEM_VIEW1             167  // C2ToneSystemView1, "2-Tone System"
#define IDD_2_TONE_SYSTEM_VIEW2             168  // C2ToneSystemView2
#define IDD_2_TONE_SYSTEM_VIEW3             169  // C2ToneSystemView3
#define IDD_CH_SETUP_ANI_LTR                171  // CCHSetupANI_LTR, "ANI"
#define IDD_CHANNEL_SETTING_LTR_GROUP       172  // CChannelSetting_LTRGrp, "LTR Group DATA"
#define IDD_CHANNEL_SETTING_LTR_RF          173  // CChannelSetting_LTRRF, "LTR RF DATA"
#define IDD_ZONE_LIST_LTR_GROUP             174  // CZoneList_LTRGrp
#define IDD_ZONE_LIST_LTR_RF                175  // CZoneList_LTRRF
#define IDD_CH_SETUP_TOT                    222  // CCHSetupTOT, "TOT"
#define IDD_CH_SETUP_ANI                    223  // CCHSetupANI, "ANI"
#define IDD_2_TONE_POPUP                    227  // C2TonePopup, "SubAudio"
#define IDD_FREQUENCY_ALIGNMENT             235  // HRowAlignmentDlg, "Frequency Alignment"
#define IDD_CH_BASE_MAX_DEV                 237  // CCHBaseMaxDev, "Max Deviation Alignment"
#define IDD_CH_BASE_TX_POWER                240  // CCHBaseTxPower, "TX Power Alignment"
#define IDD_HARDWARE                        350  // CHardwareDlg, "Hardware"
#define IDD_HARDWARE_PAGE1                  351  // CHardwarePage1Dlg
#define IDD_HARDWARE_PAGE2                  352  // CHardwarePage2Dlg
#define IDD_OPTION                          353  // COptionDlg, "Option"
#define IDD_POWER_SAVING                    354  // CPowerSavingDlg, "Power Saving"
#define IDD_FRONT_PANEL                     355  // CFrontPanelDlg, "Front Panel"
#define IDD_FRONT_PANEL_PAGE1               356  // CFrontPanelPage1Dlg
#define IDD_FRONT_PANEL_PAGE2               357  // CFrontPanelPage2Dlg
#define IDD_KEY_FUNCTION                    358  // CKeyFunctionDlg, "Key Function"
#define IDD_PASSWORD                        360  // CPasswordDlg, "Password"
#define IDD_PASSWORD_PAGE1                  361  // CPasswordPage1Dlg
#define IDD_PASSWORD_PAGE2                  362  // CPasswordPage2Dlg
#define IDD_DIRECT_CH                       363  // CDirectCHDlg, "Direct CH"
#define IDD_MOBILE_D_SUB                    364  // CMobileDSubDlg, "Mobile D-SUB15"
#define IDD_MOBILE_D_SUB_PAGE1              365  // CMobileDSubPage1Dlg
#define IDD_MOBILE_D_SUB_PAGE2              366  // CMobileDSubPage2Dlg
#define IDD_CH_ANNOUNCEMENT                 368  // CCHAnnouncementDlg, "CH Announcement"
#define IDD_MARKETING                       369  // CMarketingDlg, "Marketing"
#define IDD_CUSTOM_CODE_EDIT                370  // CCustomCodeEditDlg, "Custom Code Edit"
#define IDD_VOTE_MENU                       371  // CVoteMenuDlg, "Vote Menu"
#define IDD_DTMF_DIALING                    400  // CDtmfDialingDlg, "DTMF Dialing"
#define IDD_DTMF_ANI                        401  // CDtmfAniDlg, "DTMF ANI"
#define IDD_DTMF_PAGE                       402  // CDtmfPageDlg, "DTMF Page"
#define IDD_2_TONE_SETTING                  403  // C2ToneSettingDlg, "2-Tone Setting"
#define IDD_5_TONE_TABLE                    405  // C5ToneTableDlg, "5-Tone Table"
#define IDD_5_TONE_COMMON                   407  // C5ToneCommonDlg, "5-Tone Common"
#define IDD_5_TONE_COMMON_PAGE1             408  // C5ToneCommonPage1Dlg
#define IDD_5_TONE_COMMON_PAGE2             409  // C5ToneCommonPage2Dlg
#define IDD_5_TONE_COMMON_PAGE3             410  // C5ToneCommonPage3Dlg
#define IDD_5_TONE_STATUS                   411  // C5ToneStatusDlg, "5-Tone Status"
#define IDD_5_TONE_STATUS_PAGE1             412  // C5ToneStatusPage1Dlg
#define IDD_SELECTABLE_TONE                 413  // CSelectableToneDlg, "Selectable Tone"
#define IDD_CH_BASELINE_ADJ                 450  // CCHBaselineADJ, "Alignment"
#define IDD_CH_BASE_VOX                     468  // CCHBaseVOX, "Alignment"
#define IDD_SCAN_SETTING                    600  // CScanSettingDlg, "Scan Setting (Expert)"
#define IDD_ZONE_ALLOCATION                 601  // CZoneAllocationDlg, "Group Allocation"
#define IDD_FILE_CONFIG                     602  // CFileConfigDlg, "Configuration"
#define IDD_FILE_NEW                        603  // CFileNewDlg, "New"
#define IDD_KEY_FUNCTION_M                  606  // CKeyFunctionDlgM, "Key Function"
#define IDD_UPLOAD_DOWNLOAD                 607  // CUploadDownload, "Writing"
#define IDD_PASS_INPUT2                     609  // CPassInput2Dlg, "Password"
#define IDD_MISC                            610  // CMiscDlg, "Miscellaneous"
#define IDD_MISC_PAGE1                      611  // CMiscPage1Dlg
#define IDD_MISC_PAGE2                      613  // CMiscPage2Dlg
#define IDD_SDL1200_ADV_SYS                 614  // CSDL1200AdvSysDlg, "SDL1200 System(Expert)"
#define IDD_SDL1200_CALL                    615  // CSDL1200CallDlg, "SDL1200 Call"
#define IDD_SDL1200_SYS                     618  // CSDL1200SysDlg, "SDL1200 Common"
#define IDD_SDL1200_SYS_PAGE1               619  // CSDL1200SysPage1Dlg
#define IDD_SDL1200_SYS_PAGE2               620  // CSDL1200SysPage2Dlg
#define IDD_FILE_LANGUAGE                   621  // CFileLanguageDlg, "Language"
#define IDD_VIEW_SETUP                      624  // CViewSetup, "Setup Type"
#define IDD_5_TONE_SYSTEM_VIEW1             625  // C5ToneSystemView1, "5-Tone System"
#define IDD_5_TONE_SYSTEM_VIEW2             626  // C5ToneSystemView2
#define IDD_5_TONE_SYSTEM_VIEW3             627  // C5ToneSystemView3
#define IDD_5_TONE_SYSTEM_VIEW4             628  // C5ToneSystemView4
#define IDD_SCAN_SETTING_BASIC              630  // CScanSettingBasicDlg, "Scan Setting"
#define IDD_SCAN_SETTING_BASIC_PAGE1        631  // CScanSettingBasicPage1Dlg
#define IDD_SCAN_SETTING_BASIC_PAGE2        632  // CScanSettingBasicPage2Dlg
#define IDD_ITEM_VISIBLE                    634  // CItemVisible, "Visible"
#define IDD_ZONE_INFO                       637  // CZoneInfoDlg
#define IDD_LTR_SYSTEM_INFO                 638  // CLTRSystemInfo
#define IDD_LTR_COMMON                      639  // CLtrCommonDlg, "LTR Common Setting"
#define IDD_LTR_UNIV_ID_LIST                640  // CLtrUnivIdListDlg, "LTR Universal ID List"
#define IDD_PANE_SELECTOR                   641  // PaneSelectorDialog
#define IDD_SDL1200_ANI_SETTING             643  // CSDL1200ANISettingDlg, "SDL1200 ANI Setting"
#define IDD_DMR_COMMON                      644  // CDmrCommonDlg, "Digital Common"
#define IDD_DMR_COMMON_PAGE1                647  // CDmrCommonPage1Dlg
#define IDD_DMR_COMMON_PAGE2                648  // CDmrCommonPage2Dlg
#define IDD_DMR_COMMON_PAGE3                649  // CDmrCommonPage3Dlg
#define IDD_CONTACT_LIST_VIEW               651  // CContactListView
#define IDD_RX_GROUP_LIST_VIEW              652  // CRxGroupListView
#define IDD_EMERGENCY_GRID                  653  // CEmergencyGridDlg
#define IDD_EMERGENCY_ADV                   654  // CEmergencyAdvDlg, "Emergency"
#define IDD_TEXT_MESSAGE                    656  // CTextMessageDlg, "Text Message"
#define IDD_SELECT_DOWNLOAD                 658  // CSelectDownloadDlg, "Select Download"
#define IDD_SEARCH_SETTING                  661  // CSearchSettingDlg, "Search Setting"
#define IDD_TELVEX_ANI                      663  // CTelvexAniDlg, "Telvex ANI"
#define IDD_TELVEX_ANI_PAGE1                664  // CTelvexAniPage1Dlg

// ZU7, the firmware writer (resources/zu7.rc).
#define IDD_ZU7_MAIN                        102  // CZU4Dlg, "ZU7"
#define IDD_ZU7_WRITING                     185  // CDownloadProgress and CUploadDownload, "Writing"

// ---- Controls --------------------------------------------------------------
// Controls of one dialog are named IDC_<dialog>_<field>, the field from its
// label; the label itself IDC_<dialog>_<field>_LABEL. The buttons many
// dialogs share have one name.

#define IDC_CANCEL_BUTTON                   1096  // "Cancel" of the screens and dialogs
#define IDC_HELP_BUTTON                     2450  // "Help" (or "?") of the screens and dialogs
#define IDC_RELATION_BUTTON                 2455  // "Relation" of the settings screens

// Power Saving (IDD_POWER_SAVING).
#define IDC_POWER_SAVING_TAG_LABEL              2001  // "Identify TAG"
#define IDC_POWER_SAVING_AUTO_POWER_OFF_LABEL   2002  // "Auto Power OFF"
#define IDC_POWER_SAVING_SYSTEM_SAVE_LABEL      2003  // "System Save"
#define IDC_POWER_SAVING_RX_SAVE_MODE_LABEL     2004  // "RX Save Mode"
#define IDC_POWER_SAVING_RX_SAVE_ON_TIME_LABEL  2005  // "RX Save ON Time"
#define IDC_POWER_SAVING_BACKLIGHT_LABEL        2006  // "LCD/Key BackLight"
#define IDC_POWER_SAVING_DIMMER_LEVEL_LABEL     2007  // "Dimmer Level"
#define IDC_POWER_SAVING_BACKLIGHT_TIME_LABEL   2008  // "LCD/Key BackLight Time"
#define IDC_POWER_SAVING_RX_LIGHTING_LABEL      2009  // "RX LCD/Key Lighting"
#define IDC_POWER_SAVING_LIGHTING_LABEL         2010  // "Lighting"
#define IDC_POWER_SAVING_LOW_BATTERY_ALERT_LABEL 2011  // "Low Battery Alert"
#define IDC_POWER_SAVING_TX_LOW_BATTERY_ALERT_LABEL 2012  // "TX Low Battery Alert"
#define IDC_POWER_SAVING_ALERT_INTERVAL_LABEL   2013  // "Low Battery Alert Interval"
#define IDC_POWER_SAVING_LCD_CONTRAST_LABEL     2014  // "LCD Contrast"
#define IDC_POWER_SAVING_AUTO_POWER_OFF         2102  // "Auto Power OFF"
#define IDC_POWER_SAVING_SYSTEM_SAVE            2103  // "System Save"
#define IDC_POWER_SAVING_RX_SAVE_MODE           2104  // "RX Save Mode"
#define IDC_POWER_SAVING_RX_SAVE_ON_TIME        2105  // "RX Save ON Time"
#define IDC_POWER_SAVING_BACKLIGHT              2106  // "LCD/Key BackLight"
#define IDC_POWER_SAVING_DIMMER_LEVEL           2107  // "Dimmer Level"
#define IDC_POWER_SAVING_BACKLIGHT_TIME         2108  // "LCD/Key BackLight Time"
#define IDC_POWER_SAVING_RX_LIGHTING            2109  // "RX LCD/Key Lighting"
#define IDC_POWER_SAVING_LIGHTING               2110  // "Lighting"
#define IDC_POWER_SAVING_LOW_BATTERY_ALERT      2111  // "Low Battery Alert"
#define IDC_POWER_SAVING_TX_LOW_BATTERY_ALERT   2112  // "TX Low Battery Alert"
#define IDC_POWER_SAVING_ALERT_INTERVAL         2113  // "Low Battery Alert Interval"
#define IDC_POWER_SAVING_LCD_CONTRAST           2114  // "LCD Contrast"
#define IDC_POWER_SAVING_OVER_WRITE             2201  // "Over Write"
#define IDC_POWER_SAVING_TAG                    2301  // "Identify TAG"

// Other settings screens (settings/).
// Option (IDD_OPTION).
#define IDC_OPTION_UNIT_LABEL                   2001  // "Option Unit"
#define IDC_OPTION_SVM_62_SYNC_MUTE_LABEL       2002  // "SVM-62 Sync Mute"
#define IDC_OPTION_ENCRYPTION_PATH_SELECT_LABEL 2003  // "Encryption Path Select"
#define IDC_OPTION_REC_MODE_LABEL               2004  // "REC Mode"
#define IDC_OPTION_PLAY_PRIORITY_LABEL          2005  // "Play Priority"
#define IDC_OPTION_POWER_ON_REC_LABEL           2007  // "Power ON REC"
#define IDC_OPTION_ENCRYPTION_CARRIER_LABEL     2008  // "Encryption Carrier"
#define IDC_OPTION_BOARD_KEY_LABEL              2009  // "Option Board Key"
#define IDC_OPTION_REMOTE_CONTROL_HEAD_LABEL    2011  // "Remote Control Head"
#define IDC_OPTION_POWER_ON_MANDOWN_LABEL       2012  // "Power ON Mandown"
#define IDC_OPTION_UNIT                         2101  // "Option Unit"
#define IDC_OPTION_SVM_62_SYNC_MUTE             2102  // "SVM-62 Sync Mute"
#define IDC_OPTION_ENCRYPTION_PATH_SELECT       2103  // "Encryption Path Select"
#define IDC_OPTION_REC_MODE                     2104  // "REC Mode"
#define IDC_OPTION_PLAY_PRIORITY                2105  // "Play Priority"
#define IDC_OPTION_ISD_MIC_REC                  2106  // "ISD Mic REC"
#define IDC_OPTION_POWER_ON_REC                 2107  // "Power ON REC"
#define IDC_OPTION_ENCRYPTION_CARRIER           2108  // "Encryption Carrier"
#define IDC_OPTION_BOARD_KEY                    2109  // "Option Board Key"
#define IDC_OPTION_ISD_VOICE_MEMO               2110  // "ISD Voice Memo"
#define IDC_OPTION_REMOTE_CONTROL_HEAD          2111  // "Remote Control Head"
#define IDC_OPTION_POWER_ON_MANDOWN             2112  // "Power ON Mandown"

// Hardware, page 1 (IDD_HARDWARE_PAGE1).
#define IDC_HARDWARE_PAGE1_MIN_FREQUENCY_LABEL  2001  // "Min Frequency"
#define IDC_HARDWARE_PAGE1_MAX_FREQUENCY_LABEL  2002  // "Max Frequency"
#define IDC_HARDWARE_PAGE1_REF_XTAL_LABEL       2003  // "Ref Xtal"
#define IDC_HARDWARE_PAGE1_SQL_STABILITY_TIME_LABEL 2004  // "SQL Stability Time"
#define IDC_HARDWARE_PAGE1_SQL_RELEASE_TIME_LABEL 2005  // "SQL Release Time"
#define IDC_HARDWARE_PAGE1_SQL_ATTACK_TIME_LABEL 2006  // "SQL Attack Time"
#define IDC_HARDWARE_PAGE1_STANDARD_RX_PLL_REF_LABEL 2007  // "Standard RX PLL REF"
#define IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY_LABEL 2009  // "1st IF Frequency"
#define IDC_HARDWARE_PAGE1_PCB_VERSION_LABEL    2010  // "PCB Version"
#define IDC_HARDWARE_PAGE1_CH_STEP_LABEL        2011  // "CH Step"
#define IDC_HARDWARE_PAGE1_LOCAL_OFFSET_LABEL   2012  // "Local Offset"
#define IDC_HARDWARE_PAGE1_RX_DCS_DATA_LABEL    2013  // "RX DCS Data"
#define IDC_HARDWARE_PAGE1_TX_DCS_DATA_LABEL    2014  // "TX DCS Data"
#define IDC_HARDWARE_PAGE1_SQL_HYSTERESIS_LABEL 2015  // "SQL Hysteresis"
#define IDC_HARDWARE_PAGE1_VOX_HYSTERESIS_LABEL 2016  // "VOX Hysteresis"
#define IDC_HARDWARE_PAGE1_VOX_OFFSET_STEP_LABEL 2017  // "VOX Offset Step"
#define IDC_HARDWARE_PAGE1_STANDARD_TX_PLL_REF_LABEL 2018  // "Standard TX PLL REF"
#define IDC_HARDWARE_PAGE1_CH_STEP              2104  // "CH Step"
#define IDC_HARDWARE_PAGE1_LOCAL_OFFSET         2105  // "Local Offset"
#define IDC_HARDWARE_PAGE1_RX_DCS_DATA          2107  // "RX DCS Data"
#define IDC_HARDWARE_PAGE1_TX_DCS_DATA          2108  // "TX DCS Data"
#define IDC_HARDWARE_PAGE1_SQL_HYSTERESIS       2112  // "SQL Hysteresis"
#define IDC_HARDWARE_PAGE1_VOX_HYSTERESIS       2115  // "VOX Hysteresis"
#define IDC_HARDWARE_PAGE1_VOX_OFFSET_STEP      2116  // "VOX Offset Step"
#define IDC_HARDWARE_PAGE1_STANDARD_TX_PLL_REF  2117  // "Standard TX PLL REF"
#define IDC_HARDWARE_PAGE1_STANDARD_RX_PLL_REF  2118  // "Standard RX PLL REF"
#define IDC_HARDWARE_PAGE1_MIN_FREQUENCY        2301  // "Min Frequency"
#define IDC_HARDWARE_PAGE1_MAX_FREQUENCY        2302  // "Max Frequency"
#define IDC_HARDWARE_PAGE1_REF_XTAL             2303  // "Ref Xtal"
#define IDC_HARDWARE_PAGE1_SQL_STABILITY_TIME   2304  // "SQL Stability Time"
#define IDC_HARDWARE_PAGE1_SQL_RELEASE_TIME     2305  // "SQL Release Time"
#define IDC_HARDWARE_PAGE1_SQL_ATTACK_TIME      2306  // "SQL Attack Time"
#define IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY     2309  // "1st IF Frequency"
#define IDC_HARDWARE_PAGE1_PCB_VERSION          2310  // "PCB Version"
#define IDC_HARDWARE_PAGE1_MIN_FREQUENCY_UNIT   3101  // "MHz"
#define IDC_HARDWARE_PAGE1_MAX_FREQUENCY_UNIT   3102  // "MHz"
#define IDC_HARDWARE_PAGE1_REF_XTAL_UNIT        3103  // "MHz"
#define IDC_HARDWARE_PAGE1_SQL_STABILITY_TIME_UNIT 3104  // "msec"
#define IDC_HARDWARE_PAGE1_SQL_RELEASE_TIME_UNIT 3109  // "msec"
#define IDC_HARDWARE_PAGE1_SQL_ATTACK_TIME_UNIT 3110  // "msec"
#define IDC_HARDWARE_PAGE1_1ST_IF_FREQUENCY_UNIT 3111  // "MHz"

// Hardware, page 2 (IDD_HARDWARE_PAGE2).
#define IDC_HARDWARE_PAGE2_PRODUCT_NAME_LABEL   2001  // "Product Name"
#define IDC_HARDWARE_PAGE2_SAFETY_TYPE_LABEL    2002  // "Safety Type"
#define IDC_HARDWARE_PAGE2_OPERATION_MODE_LABEL 2003  // "Operation Mode"
#define IDC_HARDWARE_PAGE2_BAND_TYPE_LABEL      2004  // "Band Type"
#define IDC_HARDWARE_PAGE2_FREQUENCY_TYPE_LABEL 2005  // "Frequency Type"
#define IDC_HARDWARE_PAGE2_MAX_GROUP_LABEL      2007  // "Max Group"
#define IDC_HARDWARE_PAGE2_MAX_CH_LABEL         2008  // "Max CH"
#define IDC_HARDWARE_PAGE2_DISPLAY_TYPE_LABEL   2009  // "Display Type"
#define IDC_HARDWARE_PAGE2_KEYPAD_LABEL         2010  // "Keypad"
#define IDC_HARDWARE_PAGE2_TX_POWER_TYPE_LABEL  2011  // "TX Power Type"
#define IDC_HARDWARE_PAGE2_CH_SELECTOR_LABEL    2012  // "CH Selector"
#define IDC_HARDWARE_PAGE2_OPTION_BOARD_LABEL   2013  // "Option Board"
#define IDC_HARDWARE_PAGE2_DISPLAY_DIGIT_LABEL  2014  // "Display Digit"
#define IDC_HARDWARE_PAGE2_PRODUCT_NAME         2101  // "Product Name"
#define IDC_HARDWARE_PAGE2_SAFETY_TYPE          2102  // "Safety Type"
#define IDC_HARDWARE_PAGE2_OPERATION_MODE       2103  // "Operation Mode"
#define IDC_HARDWARE_PAGE2_BAND_TYPE            2104  // "Band Type"
#define IDC_HARDWARE_PAGE2_FREQUENCY_TYPE       2105  // "Frequency Type"
#define IDC_HARDWARE_PAGE2_DISPLAY_TYPE         2109  // "Display Type"
#define IDC_HARDWARE_PAGE2_KEYPAD               2110  // "Keypad"
#define IDC_HARDWARE_PAGE2_CH_SELECTOR          2112  // "CH Selector"
#define IDC_HARDWARE_PAGE2_OPTION_BOARD         2113  // "Option Board"
#define IDC_HARDWARE_PAGE2_DISPLAY_DIGIT        2114  // "Display Digit"
#define IDC_HARDWARE_PAGE2_MAX_GROUP            2301  // "Max Group"
#define IDC_HARDWARE_PAGE2_MAX_CH               2302  // "Max CH"
#define IDC_HARDWARE_PAGE2_TX_POWER_TYPE        2303  // "TX Power Type"
#define IDC_HARDWARE_PAGE2_TX_POWER_TYPE_UNIT   3103  // "W"

// Front Panel, page 1 (IDD_FRONT_PANEL_PAGE1).
#define IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME_UNIT 1099  // "msec"
#define IDC_FRONT_PANEL_PAGE1_PTT_LOCK_LABEL    2001  // "PTT Lock"
#define IDC_FRONT_PANEL_PAGE1_DIAL_LOCK_LABEL   2002  // "Dial Lock"
#define IDC_FRONT_PANEL_PAGE1_KEY_LOCK_LABEL    2003  // "Key Lock"
#define IDC_FRONT_PANEL_PAGE1_INT_MIC_GAIN_LABEL 2004  // "INT MIC Gain"
#define IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_1_LABEL 2005  // "EXT MIC Gain 1"
#define IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_2_FLAT_LABEL 2006  // "EXT MIC Gain 2 (Flat)"
#define IDC_FRONT_PANEL_PAGE1_ROTARY_SELECTOR_MODE_LABEL 2007  // "Rotary Selector Mode"
#define IDC_FRONT_PANEL_PAGE1_CH_SELECTOR_CH_MODE_LABEL 2008  // "CH Selector CH Mode"
#define IDC_FRONT_PANEL_PAGE1_VOX_MIC_SELECT_LABEL 2009  // "VOX MIC Select"
#define IDC_FRONT_PANEL_PAGE1_VOX_OFFSET_LABEL  2010  // "VOX Offset"
#define IDC_FRONT_PANEL_PAGE1_PANEL_LED_A_LABEL 2011  // "Panel LED A"
#define IDC_FRONT_PANEL_PAGE1_PANEL_LED_B_LABEL 2012  // "Panel LED B"
#define IDC_FRONT_PANEL_PAGE1_LCD_CONTRAST_LABEL 2013  // "LCD Contrast"
#define IDC_FRONT_PANEL_PAGE1_KEY_HOLDING_TIME_LABEL 2014  // "Key Holding Time"
#define IDC_FRONT_PANEL_PAGE1_1_GROUP_MODE_LABEL 2015  // "1 Group Mode"
#define IDC_FRONT_PANEL_PAGE1_VOX_DELAY_LABEL   2016  // "VOX Delay"
#define IDC_FRONT_PANEL_PAGE1_VOX_ANTI_TRIP_LABEL 2017  // "VOX Anti Trip"
#define IDC_FRONT_PANEL_PAGE1_PANEL_LED_C_LABEL 2018  // "Panel LED C"
#define IDC_FRONT_PANEL_PAGE1_ROTARY_SW_ACTION_LABEL 2019  // "Rotary SW Action"
#define IDC_FRONT_PANEL_PAGE1_USER_LED_ON_TIME_LABEL 2020  // "User LED ON Time"
#define IDC_FRONT_PANEL_PAGE1_USER_LED_OFF_TIME_LABEL 2021  // "User LED OFF Time"
#define IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME_LABEL 2022  // "VOX Attack Time"
#define IDC_FRONT_PANEL_PAGE1_MENU_HANG_UP_TIME_LABEL 2023  // "Menu Hang Up Time"
#define IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME_LABEL 2024  // "VOX Release Time"
#define IDC_FRONT_PANEL_PAGE1_PTT_LOCK          2101  // "PTT Lock"
#define IDC_FRONT_PANEL_PAGE1_DIAL_LOCK         2102  // "Dial Lock"
#define IDC_FRONT_PANEL_PAGE1_KEY_LOCK          2103  // "Key Lock"
#define IDC_FRONT_PANEL_PAGE1_INT_MIC_GAIN      2104  // "INT MIC Gain"
#define IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_1    2105  // "EXT MIC Gain 1"
#define IDC_FRONT_PANEL_PAGE1_EXT_MIC_GAIN_2_FLAT 2106  // "EXT MIC Gain 2 (Flat)"
#define IDC_FRONT_PANEL_PAGE1_ROTARY_SELECTOR_MODE 2107  // "Rotary Selector Mode"
#define IDC_FRONT_PANEL_PAGE1_CH_SELECTOR_CH_MODE 2108  // "CH Selector CH Mode"
#define IDC_FRONT_PANEL_PAGE1_VOX_MIC_SELECT    2109  // "VOX MIC Select"
#define IDC_FRONT_PANEL_PAGE1_ROTARY_SW_ACTION  2110  // "Rotary SW Action"
#define IDC_FRONT_PANEL_PAGE1_PANEL_LED_A       2111  // "Panel LED A"
#define IDC_FRONT_PANEL_PAGE1_PANEL_LED_B       2112  // "Panel LED B"
#define IDC_FRONT_PANEL_PAGE1_LCD_CONTRAST      2113  // "LCD Contrast"
#define IDC_FRONT_PANEL_PAGE1_KEY_HOLDING_TIME  2114  // "Key Holding Time"
#define IDC_FRONT_PANEL_PAGE1_1_GROUP_MODE      2115  // "1 Group Mode"
#define IDC_FRONT_PANEL_PAGE1_VOX_DELAY         2116  // "VOX Delay"
#define IDC_FRONT_PANEL_PAGE1_VOX_ANTI_TRIP     2117  // "VOX Anti Trip"
#define IDC_FRONT_PANEL_PAGE1_PANEL_LED_C       2118  // "Panel LED C"
#define IDC_FRONT_PANEL_PAGE1_VOX_OFFSET        2119  // "VOX Offset"
#define IDC_FRONT_PANEL_PAGE1_MENU_HANG_UP_TIME 2123  // "Menu Hang Up Time"
#define IDC_FRONT_PANEL_PAGE1_USER_LED_ON_TIME  2311  // "User LED ON Time"
#define IDC_FRONT_PANEL_PAGE1_USER_LED_OFF_TIME 2313  // "User LED OFF Time"
#define IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME   2320  // "VOX Attack Time"
#define IDC_FRONT_PANEL_PAGE1_VOX_RELEASE_TIME  2321  // "VOX Release Time"
#define IDC_FRONT_PANEL_PAGE1_USER_LED_ON_TIME_UNIT 3113  // "msec"
#define IDC_FRONT_PANEL_PAGE1_USER_LED_OFF_TIME_UNIT 3114  // "msec"
#define IDC_FRONT_PANEL_PAGE1_VOX_ATTACK_TIME_UNIT 3120  // "msec"

// Front Panel, page 2 (IDD_FRONT_PANEL_PAGE2).
#define IDC_FRONT_PANEL_PAGE2_PATTERN_LABEL     1274  // "Pattern"
#define IDC_FRONT_PANEL_PAGE2_PATTERN2_LABEL    1276  // "Pattern"
#define IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_LABEL 2001  // "Low Battery (Blink)"
#define IDC_FRONT_PANEL_PAGE2_ANALOG_TX_LABEL   2002  // "Analog TX"
#define IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_LABEL 2003  // "Analog RX (Blink)"
#define IDC_FRONT_PANEL_PAGE2_MONITOR_LABEL     2004  // "Monitor"
#define IDC_FRONT_PANEL_PAGE2_SCAN_LABEL        2005  // "Scan"
#define IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_LABEL 2006  // "Group-2 (Flash)"
#define IDC_FRONT_PANEL_PAGE2_LOW_POWER_LABEL   2007  // "Low Power"
#define IDC_FRONT_PANEL_PAGE2_ENCRYPTION_LABEL  2008  // "Encryption"
#define IDC_FRONT_PANEL_PAGE2_VOX_LABEL         2009  // "VOX"
#define IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_LABEL 2010  // "Unlock (Blink)"
#define IDC_FRONT_PANEL_PAGE2_TA_LABEL          2011  // "TA"
#define IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_LABEL  2012  // "Digital TX"
#define IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_LABEL 2013  // "Digital RX (Blink)"
#define IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_LABEL 2014  // "Privacy/Encryption"
#define IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_COLOR 2101  // "Low Battery (Blink)"
#define IDC_FRONT_PANEL_PAGE2_ANALOG_TX_COLOR   2102  // "Analog TX"
#define IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_COLOR 2103  // "Analog RX (Blink)"
#define IDC_FRONT_PANEL_PAGE2_MONITOR_COLOR     2104  // "Monitor"
#define IDC_FRONT_PANEL_PAGE2_SCAN_COLOR        2105  // "Scan"
#define IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_COLOR 2106  // "Group-2 (Flash)"
#define IDC_FRONT_PANEL_PAGE2_LOW_POWER_COLOR   2107  // "Low Power"
#define IDC_FRONT_PANEL_PAGE2_ENCRYPTION_COLOR  2108  // "Encryption"
#define IDC_FRONT_PANEL_PAGE2_VOX_COLOR         2109  // "VOX"
#define IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_COLOR 2110  // "Unlock (Blink)"
#define IDC_FRONT_PANEL_PAGE2_TA_COLOR          2111  // "TA"
#define IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_COLOR  2112  // "Digital TX"
#define IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_COLOR 2113  // "Digital RX (Blink)"
#define IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_COLOR 2114  // "Privacy/Encryption"
#define IDC_FRONT_PANEL_PAGE2_LOW_BATTERY_BLINK_PATTERN 2141  // "Low Battery (Blink)"
#define IDC_FRONT_PANEL_PAGE2_ANALOG_TX_PATTERN 2142  // "Analog TX"
#define IDC_FRONT_PANEL_PAGE2_ANALOG_RX_BLINK_PATTERN 2143  // "Analog RX (Blink)"
#define IDC_FRONT_PANEL_PAGE2_MONITOR_PATTERN   2144  // "Monitor"
#define IDC_FRONT_PANEL_PAGE2_SCAN_PATTERN      2145  // "Scan"
#define IDC_FRONT_PANEL_PAGE2_GROUP_2_FLASH_PATTERN 2146  // "Group-2 (Flash)"
#define IDC_FRONT_PANEL_PAGE2_LOW_POWER_PATTERN 2147  // "Low Power"
#define IDC_FRONT_PANEL_PAGE2_ENCRYPTION_PATTERN 2148  // "Encryption"
#define IDC_FRONT_PANEL_PAGE2_VOX_PATTERN       2149  // "VOX"
#define IDC_FRONT_PANEL_PAGE2_UNLOCK_BLINK_PATTERN 2150  // "Unlock (Blink)"
#define IDC_FRONT_PANEL_PAGE2_TA_PATTERN        2151  // "TA"
#define IDC_FRONT_PANEL_PAGE2_DIGITAL_TX_PATTERN 2152  // "Digital TX"
#define IDC_FRONT_PANEL_PAGE2_DIGITAL_RX_BLINK_PATTERN 2153  // "Digital RX (Blink)"
#define IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_PATTERN 2154  // "Privacy/Encryption"

// Key Function (IDD_KEY_FUNCTION).
#define IDC_KEY_FUNCTION_TOP_SEL_LABEL          2001  // "Top SEL"
#define IDC_KEY_FUNCTION_SIDE1_LABEL            2002  // "Side1"
#define IDC_KEY_FUNCTION_SIDE2_LABEL            2003  // "Side2"
#define IDC_KEY_FUNCTION_EXT_MIC_LABEL          2004  // "EXT MIC"
#define IDC_KEY_FUNCTION_EXT_MIC_2_LABEL        2005  // "EXT MIC 2"
#define IDC_KEY_FUNCTION_OPTION1_LABEL          2006  // "Option1"
#define IDC_KEY_FUNCTION_OPTION2_LABEL          2007  // "Option2"
#define IDC_KEY_FUNCTION_A_LABEL                2008  // "A"
#define IDC_KEY_FUNCTION_B_LABEL                2009  // "B"
#define IDC_KEY_FUNCTION_C_LABEL                2010  // "C"
#define IDC_KEY_FUNCTION_D_LABEL                2011  // "D"
#define IDC_KEY_FUNCTION_STAR_LABEL             2012  // "*"
#define IDC_KEY_FUNCTION_HASH_LABEL             2013  // "#"
#define IDC_KEY_FUNCTION_TOP_SEL_PRESS          2101  // "Top SEL"
#define IDC_KEY_FUNCTION_SIDE1_PRESS            2102  // "Side1"
#define IDC_KEY_FUNCTION_SIDE2_PRESS            2103  // "Side2"
#define IDC_KEY_FUNCTION_EXT_MIC_PRESS          2104  // "EXT MIC"
#define IDC_KEY_FUNCTION_EXT_MIC_2_PRESS        2105  // "EXT MIC 2"
#define IDC_KEY_FUNCTION_OPTION1_PRESS          2106  // "Option1"
#define IDC_KEY_FUNCTION_OPTION2_PRESS          2107  // "Option2"
#define IDC_KEY_FUNCTION_A_PRESS                2108  // "A"
#define IDC_KEY_FUNCTION_B_PRESS                2109  // "B"
#define IDC_KEY_FUNCTION_C_PRESS                2110  // "C"
#define IDC_KEY_FUNCTION_D_PRESS                2111  // "D"
#define IDC_KEY_FUNCTION_STAR_PRESS             2112  // "*"
#define IDC_KEY_FUNCTION_HASH_PRESS             2113  // "#"
#define IDC_KEY_FUNCTION_TOP_SEL_HOLD           2117  // "Top SEL"
#define IDC_KEY_FUNCTION_SIDE1_HOLD             2118  // "Side1"
#define IDC_KEY_FUNCTION_SIDE2_HOLD             2119  // "Side2"
#define IDC_KEY_FUNCTION_EXT_MIC_HOLD           2120  // "EXT MIC"
#define IDC_KEY_FUNCTION_EXT_MIC_2_HOLD         2121  // "EXT MIC 2"
#define IDC_KEY_FUNCTION_OPTION1_HOLD           2122  // "Option1"
#define IDC_KEY_FUNCTION_OPTION2_HOLD           2123  // "Option2"
#define IDC_KEY_FUNCTION_A_HOLD                 2124  // "A"
#define IDC_KEY_FUNCTION_B_HOLD                 2125  // "B"
#define IDC_KEY_FUNCTION_C_HOLD                 2126  // "C"
#define IDC_KEY_FUNCTION_D_HOLD                 2127  // "D"
#define IDC_KEY_FUNCTION_STAR_HOLD              2128  // "*"
#define IDC_KEY_FUNCTION_HASH_HOLD              2129  // "#"

// Key Function, mobile keys (IDD_KEY_FUNCTION_M).
#define IDC_KEY_FUNCTION_M_UP_LABEL             2001  // "Up"
#define IDC_KEY_FUNCTION_M_DOWN_LABEL           2002  // "Down"
#define IDC_KEY_FUNCTION_M_P1_LABEL             2003  // "P1"
#define IDC_KEY_FUNCTION_M_P2_LABEL             2004  // "P2"
#define IDC_KEY_FUNCTION_M_P3_LABEL             2005  // "P3"
#define IDC_KEY_FUNCTION_M_P4_LABEL             2006  // "P4"
#define IDC_KEY_FUNCTION_M_MIC_A_LABEL          2007  // "MIC A"
#define IDC_KEY_FUNCTION_M_MIC_B_LABEL          2008  // "MIC B"
#define IDC_KEY_FUNCTION_M_MIC_C_LABEL          2009  // "MIC C"
#define IDC_KEY_FUNCTION_M_MIC_D_LABEL          2010  // "MIC D"
#define IDC_KEY_FUNCTION_M_MIC_STAR_LABEL       2011  // "MIC *"
#define IDC_KEY_FUNCTION_M_MIC_HASH_LABEL       2012  // "MIC #"
#define IDC_KEY_FUNCTION_M_UP_PRESS             2101  // "Up"
#define IDC_KEY_FUNCTION_M_DOWN_PRESS           2102  // "Down"
#define IDC_KEY_FUNCTION_M_P1_PRESS             2103  // "P1"
#define IDC_KEY_FUNCTION_M_P2_PRESS             2104  // "P2"
#define IDC_KEY_FUNCTION_M_P3_PRESS             2105  // "P3"
#define IDC_KEY_FUNCTION_M_P4_PRESS             2106  // "P4"
#define IDC_KEY_FUNCTION_M_MIC_A_PRESS          2107  // "MIC A"
#define IDC_KEY_FUNCTION_M_MIC_B_PRESS          2108  // "MIC B"
#define IDC_KEY_FUNCTION_M_MIC_C_PRESS          2109  // "MIC C"
#define IDC_KEY_FUNCTION_M_MIC_D_PRESS          2110  // "MIC D"
#define IDC_KEY_FUNCTION_M_MIC_STAR_PRESS       2111  // "MIC *"
#define IDC_KEY_FUNCTION_M_MIC_HASH_PRESS       2112  // "MIC #"
#define IDC_KEY_FUNCTION_M_UP_HOLD              2117  // "Up"
#define IDC_KEY_FUNCTION_M_DOWN_HOLD            2118  // "Down"
#define IDC_KEY_FUNCTION_M_P1_HOLD              2119  // "P1"
#define IDC_KEY_FUNCTION_M_P2_HOLD              2120  // "P2"
#define IDC_KEY_FUNCTION_M_P3_HOLD              2121  // "P3"
#define IDC_KEY_FUNCTION_M_P4_HOLD              2122  // "P4"
#define IDC_KEY_FUNCTION_M_MIC_A_HOLD           2123  // "MIC A"
#define IDC_KEY_FUNCTION_M_MIC_B_HOLD           2124  // "MIC B"
#define IDC_KEY_FUNCTION_M_MIC_C_HOLD           2125  // "MIC C"
#define IDC_KEY_FUNCTION_M_MIC_D_HOLD           2126  // "MIC D"
#define IDC_KEY_FUNCTION_M_MIC_STAR_HOLD        2127  // "MIC *"
#define IDC_KEY_FUNCTION_M_MIC_HASH_HOLD        2128  // "MIC #"

// Password, page 1 (IDD_PASSWORD_PAGE1).
#define IDC_PASSWORD_PAGE1_POWER_ON_PASSWORD_LABEL 2001  // "Power ON Password"
#define IDC_PASSWORD_PAGE1_PASSWORD_1_LABEL     2002  // "Password 1"
#define IDC_PASSWORD_PAGE1_PASSWORD_2_LABEL     2003  // "Password 2"
#define IDC_PASSWORD_PAGE1_PASSWORD_3_LABEL     2004  // "Password 3"
#define IDC_PASSWORD_PAGE1_PASSWORD_4_LABEL     2005  // "Password 4"
#define IDC_PASSWORD_PAGE1_PASSWORD_5_LABEL     2006  // "Password 5"
#define IDC_PASSWORD_PAGE1_PASSWORD_6_LABEL     2007  // "Password 6"
#define IDC_PASSWORD_PAGE1_POWER_ON_PASSWORD    2101  // "Power ON Password"
#define IDC_PASSWORD_PAGE1_PASSWORD_1           2102  // "Password 1"
#define IDC_PASSWORD_PAGE1_PASSWORD_2           2103  // "Password 2"
#define IDC_PASSWORD_PAGE1_PASSWORD_3           2104  // "Password 3"
#define IDC_PASSWORD_PAGE1_PASSWORD_4           2105  // "Password 4"
#define IDC_PASSWORD_PAGE1_PASSWORD_5           2106  // "Password 5"
#define IDC_PASSWORD_PAGE1_PASSWORD_6           2107  // "Password 6"

// Password, page 2 (IDD_PASSWORD_PAGE2).
#define IDC_PASSWORD_PAGE2_PROGRAMMING_PASSWORD_LABEL 2001  // "Programming Password"
#define IDC_PASSWORD_PAGE2_PROGRAMMING_PASSWORD_EDIT_LABEL 2002  // "Programming Password Edit"
#define IDC_PASSWORD_PAGE2_PROGRAMMING_PASSWORD 2101  // "Programming Password"
#define IDC_PASSWORD_PAGE2_PROGRAMMING_PASSWORD_EDIT 2302  // "Programming Password Edit"

// Direct CH (IDD_DIRECT_CH).
#define IDC_DIRECT_CH_1_LABEL                   2001  // "Direct CH 1"
#define IDC_DIRECT_CH_2_LABEL                   2002  // "Direct CH 2"
#define IDC_DIRECT_CH_3_LABEL                   2003  // "Direct CH 3"
#define IDC_DIRECT_CH_4_LABEL                   2004  // "Direct CH 4"
#define IDC_DIRECT_CH_1_GROUP                   2101  // "Direct CH 1"
#define IDC_DIRECT_CH_2_GROUP                   2102  // "Direct CH 2"
#define IDC_DIRECT_CH_3_GROUP                   2103  // "Direct CH 3"
#define IDC_DIRECT_CH_4_GROUP                   2104  // "Direct CH 4"
#define IDC_DIRECT_CH_1_CHANNEL                 2105  // "Direct CH 1"
#define IDC_DIRECT_CH_2_CHANNEL                 2106  // "Direct CH 2"
#define IDC_DIRECT_CH_3_CHANNEL                 2107  // "Direct CH 3"
#define IDC_DIRECT_CH_4_CHANNEL                 2108  // "Direct CH 4"
#define IDC_DIRECT_CH_GROUP_NO_LABEL            3202  // "Group No."
#define IDC_DIRECT_CH_CH_NO_LABEL               3203  // "CH No."

// Mobile D-SUB15, page 1 (IDD_MOBILE_D_SUB_PAGE1).
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_1_LABEL 2001  // "ACC I/O Port 1"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_2_LABEL 2002  // "ACC I/O Port 2"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_3_LABEL 2003  // "ACC I/O Port 3"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_4_LABEL 2004  // "ACC I/O Port 4"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_5_LABEL 2005  // "ACC Output Port 5"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_6_LABEL 2006  // "ACC Input Port 6"
#define IDC_MOBILE_D_SUB_PAGE1_INPUT_LABEL      2007  // "Input"
#define IDC_MOBILE_D_SUB_PAGE1_OUTPUT_LABEL     2008  // "Output"
#define IDC_MOBILE_D_SUB_PAGE1_AF_OUTPUT_LEVEL_LABEL 2009  // "AF Output Level"
#define IDC_MOBILE_D_SUB_PAGE1_DATA_CONV_GRP_SYS_LABEL 2010  // "Data Conv Grp/Sys"
#define IDC_MOBILE_D_SUB_PAGE1_DATA_CH_TRANKING_GRP_LABEL 2011  // "Data CH/Tranking Grp"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_1_INPUT 2101  // "ACC I/O Port 1"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_2_INPUT 2102  // "ACC I/O Port 2"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_3_INPUT 2103  // "ACC I/O Port 3"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_4_INPUT 2104  // "ACC I/O Port 4"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_5_INPUT 2105  // "ACC Output Port 5"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_6_INPUT 2106  // "ACC Input Port 6"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_1_OUTPUT 2107  // "ACC I/O Port 1"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_2_OUTPUT 2108  // "ACC I/O Port 2"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_3_OUTPUT 2109  // "ACC I/O Port 3"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_4_OUTPUT 2110  // "ACC I/O Port 4"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_5_OUTPUT 2111  // "ACC Output Port 5"
#define IDC_MOBILE_D_SUB_PAGE1_ACC_PORT_6_OUTPUT 2112  // "ACC Input Port 6"
#define IDC_MOBILE_D_SUB_PAGE1_AF_OUTPUT_LEVEL_INPUT 2113  // "AF Output Level"
#define IDC_MOBILE_D_SUB_PAGE1_AF_OUTPUT_LEVEL_OUTPUT 2114  // "AF Output Level"
#define IDC_MOBILE_D_SUB_PAGE1_DATA_CONV_GRP_SYS 2115  // "Data Conv Grp/Sys"
#define IDC_MOBILE_D_SUB_PAGE1_DATA_CH_TRANKING_GRP 2116  // "Data CH/Tranking Grp"

// Mobile D-SUB15, page 2 (IDD_MOBILE_D_SUB_PAGE2).
#define IDC_MOBILE_D_SUB_PAGE2_GROUP_NO_LABEL   1074  // "Group No. :(TAG)"
#define IDC_MOBILE_D_SUB_PAGE2_CH_NO_LABEL      1075  // "CH No. :(TAG)"
#define IDC_MOBILE_D_SUB_PAGE2_ACC_CH_LABEL     1076  // "ACC CH"
#define IDC_MOBILE_D_SUB_PAGE2_ACC_CH_0_LABEL   2001  // "0"
#define IDC_MOBILE_D_SUB_PAGE2_ACC_CH_0_GROUP   2101  // "0"
#define IDC_MOBILE_D_SUB_PAGE2_ACC_CH_0_CHANNEL 2117  // "0"

// CH Announcement (IDD_CH_ANNOUNCEMENT).
#define IDC_CH_ANNOUNCEMENT_CH_ANNOUNCEMENT     2101  // "CH Announcement"
#define IDC_CH_ANNOUNCEMENT_CHANNEL_MAKE_FILE   2401  // "Make File"
#define IDC_CH_ANNOUNCEMENT_CHANNEL_ENCODE      2402  // "Encode"
#define IDC_CH_ANNOUNCEMENT_CHANNEL_OPEN        2403  // "Open"
#define IDC_CH_ANNOUNCEMENT_CHANNEL_DOWNLOAD    2404  // "Download"
#define IDC_CH_ANNOUNCEMENT_CHANNEL_SAVE        2405  // "Save"
#define IDC_CH_ANNOUNCEMENT_CHANNEL_UPLOAD      2406  // "Upload"
#define IDC_CH_ANNOUNCEMENT_USER_MAKE_FILE      2411  // "Make File"
#define IDC_CH_ANNOUNCEMENT_USER_ENCODE         2412  // "Encode"
#define IDC_CH_ANNOUNCEMENT_USER_OPEN           2413  // "Open"
#define IDC_CH_ANNOUNCEMENT_USER_DOWNLOAD       2414  // "Download"
#define IDC_CH_ANNOUNCEMENT_USER_SAVE           2415  // "Save"
#define IDC_CH_ANNOUNCEMENT_USER_UPLOAD         2416  // "Upload"
#define IDC_CH_ANNOUNCEMENT_CHANNEL_FILE        2802  // "Announcement File (Channel)"
#define IDC_CH_ANNOUNCEMENT_USER_FILE           2803  // "Announcement File (User)"

// Marketing (IDD_MARKETING).
#define IDC_MARKETING_LOWER_SEPARATOR           1281
#define IDC_MARKETING_SERIAL_NUMBER_LABEL       2001  // "Serial Number"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_LABEL    2002  // "Custom Type Code"
#define IDC_MARKETING_LAST_PROGRAMMED_DATE_LABEL 2003  // "Last Programmed Date"
#define IDC_MARKETING_LAST_PROGRAMMED_HS_VER_LABEL 2004  // "Last Programmed HS Ver."
#define IDC_MARKETING_SERIAL_WRITE_CHECK_LABEL  2005  // "Serial Write Check"
#define IDC_MARKETING_MODEL_CODE_LABEL          2007  // "Model Code"
#define IDC_MARKETING_FIRMWARE_VERSION_BOOT_LABEL 2008  // "Firmware Version (BOOT)"
#define IDC_MARKETING_FIRMWARE_VERSION_CPU_LABEL 2009  // "Firmware Version (CPU)"
#define IDC_MARKETING_FIRMWARE_VERSION_DSP_LABEL 2010  // "Firmware Version (DSP)"
#define IDC_MARKETING_PRODUCT_FILE_NAME_LABEL   2011  // "Product File Name"
#define IDC_MARKETING_PRODUCT_FILE_VER_LABEL    2012  // "Product File Ver."
#define IDC_MARKETING_MARKETING_LABEL           2013  // "Marketing"
#define IDC_MARKETING_UPDATE_DATA_VER_LABEL     2014  // "Update Data Ver."
#define IDC_MARKETING_ENHANCEMENT_LABEL         2015  // "Enhancement"
#define IDC_MARKETING_SERIAL_WRITE_CHECK        2201  // "Serial Write Check"
#define IDC_MARKETING_SERIAL_NUMBER             2301  // "Serial Number"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_1        2302  // "Custom Type Code"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_2        2303  // "Custom Type Code"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_3        2304  // "Custom Type Code"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_4        2305  // "Custom Type Code"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_5        2306  // "Custom Type Code"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_6        2307  // "Custom Type Code"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_7        2308  // "Custom Type Code"
#define IDC_MARKETING_CUSTOM_TYPE_CODE_8        2309  // "Custom Type Code"
#define IDC_MARKETING_LAST_PROGRAMMED_DATE      2310  // "Last Programmed Date"
#define IDC_MARKETING_LAST_PROGRAMMED_HS_VER    2311  // "Last Programmed HS Ver."
#define IDC_MARKETING_SERIAL_NUMBER_PREFIX      2312  // "Serial Number"
#define IDC_MARKETING_MODEL_CODE                2314  // "Model Code"
#define IDC_MARKETING_FIRMWARE_VERSION_BOOT     2315  // "Firmware Version (BOOT)"
#define IDC_MARKETING_FIRMWARE_VERSION_CPU      2316  // "Firmware Version (CPU)"
#define IDC_MARKETING_FIRMWARE_VERSION_DSP      2317  // "Firmware Version (DSP)"
#define IDC_MARKETING_PRODUCT_FILE_NAME         2318  // "Product File Name"
#define IDC_MARKETING_PRODUCT_FILE_VER          2319  // "Product File Ver."
#define IDC_MARKETING_MARKETING                 2320  // "Marketing"
#define IDC_MARKETING_UPDATE_DATA_VER           2321  // "Update Data Ver."
#define IDC_MARKETING_ENHANCEMENT               2322  // "Enhancement"
#define IDC_MARKETING_CUSTOM_CODE_EDIT          2401  // "Edit"

// Custom Code Edit (IDD_CUSTOM_CODE_EDIT).
#define IDC_CUSTOM_CODE_EDIT_GRID               1013

// Vote Menu (IDD_VOTE_MENU).
#define IDC_VOTE_MENU_FAST_VOTE_RSSI_LEVEL_LABEL 2001  // "Fast Vote RSSI Level"
#define IDC_VOTE_MENU_VOTE_SCAN_START_RSSI_LEVEL_LABEL 2002  // "Vote Scan Start RSSI Level"
#define IDC_VOTE_MENU_RE_VOTE_RESUME_TIME_LABEL 2003  // "Re-Vote Resume Time"
#define IDC_VOTE_MENU_FORCED_RE_VOTE_TIME_LABEL 2004  // "Forced Re-Vote Time"
#define IDC_VOTE_MENU_LET_LABEL                 2005  // "LET"
#define IDC_VOTE_MENU_VOTE_DISPLAY_LABEL        2007  // "Vote Display"
#define IDC_VOTE_MENU_RE_VOTE_AFTER_TX_LABEL    2008  // "Re-Vote After TX"
#define IDC_VOTE_MENU_VOTING_WITHOUT_CTCSS_LABEL 2009  // "Voting Without CTCSS"
#define IDC_VOTE_MENU_FAST_VOTE_RSSI_LEVEL      2101  // "Fast Vote RSSI Level"
#define IDC_VOTE_MENU_VOTE_SCAN_START_RSSI_LEVEL 2102  // "Vote Scan Start RSSI Level"
#define IDC_VOTE_MENU_RE_VOTE_RESUME_TIME       2103  // "Re-Vote Resume Time"
#define IDC_VOTE_MENU_FORCED_RE_VOTE_TIME       2104  // "Forced Re-Vote Time"
#define IDC_VOTE_MENU_RE_VOTE_AFTER_TX          2105  // "Re-Vote After TX"
#define IDC_VOTE_MENU_VOTING_WITHOUT_CTCSS      2106  // "Voting Without CTCSS"
#define IDC_VOTE_MENU_VOTE_DISPLAY              2107  // "Vote Display"
#define IDC_VOTE_MENU_LET                       2301  // "LET"
#define IDC_VOTE_MENU_LET_UNIT                  3101  // "msec"

// Miscellaneous, page 1 (IDD_MISC_PAGE1).
#define IDC_MISC_PAGE1_PRI_1_CH                 1100  // "PRI-1 CH"
#define IDC_MISC_PAGE1_DEFAULT_SPLIT_LABEL      2001  // "Default Split"
#define IDC_MISC_PAGE1_POWER_ON_CONDITION_LABEL 2002  // "Power ON Condition"
#define IDC_MISC_PAGE1_POWER_ON_GROUP_LABEL     2003  // "Power ON Group"
#define IDC_MISC_PAGE1_POWER_ON_CH_LABEL        2004  // "Power ON CH"
#define IDC_MISC_PAGE1_KEY_BEEP_LABEL           2005  // "Key Beep"
#define IDC_MISC_PAGE1_BEEP_LEVEL_LABEL         2006  // "Beep Level"
#define IDC_MISC_PAGE1_AF_MINIMUM_VOLUME_LABEL  2007  // "AF Minimum Volume"
#define IDC_MISC_PAGE1_PRI_1_CH_LABEL           2008  // "PRI-1 CH"
#define IDC_MISC_PAGE1_EXTERNAL_MIC_LABEL       2010  // "External MIC"
#define IDC_MISC_PAGE1_RADIO_TO_RADIO_CLONE_LABEL 2011  // "Radio to Radio Clone"
#define IDC_MISC_PAGE1_PRI_1_DW_LABEL           2012  // "PRI-1 DW"
#define IDC_MISC_PAGE1_PRI_2_DW_LABEL           2013  // "PRI-2 DW"
#define IDC_MISC_PAGE1_DUAL_WATCH_TIME_LABEL    2014  // "Dual Watch Time"
#define IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_1_LABEL 2015  // "Dual Watch Resume Time 1"
#define IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_2_LABEL 2016  // "Dual Watch Resume Time 2"
#define IDC_MISC_PAGE1_DUAL_WATCH_TALK_BACK_LABEL 2017  // "Dual Watch Talk Back"
#define IDC_MISC_PAGE1_DUAL_WATCH_REVERT_CH_LABEL 2018  // "Dual Watch Revert CH"
#define IDC_MISC_PAGE1_FM_SCAN_PRI_2_OVERWRITE_LABEL 2019  // "FM Scan PRI-2 Overwrite"
#define IDC_MISC_PAGE1_PRI_2_CH_BEEP_LABEL      2020  // "PRI-2 CH Beep"
#define IDC_MISC_PAGE1_DUAL_WATCH_BEEP_LABEL    2021  // "Dual Watch Beep"
#define IDC_MISC_PAGE1_BUSY_ALERT_LABEL         2022  // "Busy Alert"
#define IDC_MISC_PAGE1_ENCR_CARRIER_FREQ_LABEL  2023  // "ENCR Carrier Freq."
#define IDC_MISC_PAGE1_KPR_LINK_LABEL           2024  // "KPR-Link"
#define IDC_MISC_PAGE1_POWER_ON_CONDITION       2101  // "Power ON Condition"
#define IDC_MISC_PAGE1_POWER_ON_GROUP           2102  // "Power ON Group"
#define IDC_MISC_PAGE1_POWER_ON_CH              2103  // "Power ON CH"
#define IDC_MISC_PAGE1_KEY_BEEP                 2104  // "Key Beep"
#define IDC_MISC_PAGE1_BEEP_LEVEL               2105  // "Beep Level"
#define IDC_MISC_PAGE1_PRI_1_DW                 2106  // "PRI-1 DW"
#define IDC_MISC_PAGE1_EXTERNAL_MIC             2108  // "External MIC"
#define IDC_MISC_PAGE1_RADIO_TO_RADIO_CLONE     2109  // "Radio to Radio Clone"
#define IDC_MISC_PAGE1_PRI_2_DW                 2110  // "PRI-2 DW"
#define IDC_MISC_PAGE1_DUAL_WATCH_TIME          2111  // "Dual Watch Time"
#define IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_1 2112  // "Dual Watch Resume Time 1"
#define IDC_MISC_PAGE1_DUAL_WATCH_RESUME_TIME_2 2113  // "Dual Watch Resume Time 2"
#define IDC_MISC_PAGE1_DUAL_WATCH_TALK_BACK     2114  // "Dual Watch Talk Back"
#define IDC_MISC_PAGE1_DUAL_WATCH_REVERT_CH     2115  // "Dual Watch Revert CH"
#define IDC_MISC_PAGE1_FM_SCAN_PRI_2_OVERWRITE  2116  // "FM Scan PRI-2 Overwrite"
#define IDC_MISC_PAGE1_PRI_2_CH_BEEP            2117  // "PRI-2 CH Beep"
#define IDC_MISC_PAGE1_DUAL_WATCH_BEEP          2118  // "Dual Watch Beep"
#define IDC_MISC_PAGE1_BUSY_ALERT               2119  // "Busy Alert"
#define IDC_MISC_PAGE1_ENCR_CARRIER_FREQ        2120  // "ENCR Carrier Freq."
#define IDC_MISC_PAGE1_KPR_LINK                 2121  // "KPR-Link"
#define IDC_MISC_PAGE1_DEFAULT_SPLIT            2301  // "Default Split"
#define IDC_MISC_PAGE1_AF_MINIMUM_VOLUME        2302  // "AF Minimum Volume"
#define IDC_MISC_PAGE1_DEFAULT_SPLIT_UNIT       3101  // "MHz"
#define IDC_MISC_PAGE1_DUAL_WATCH_GROUP         3202  // "Dual Watch"

// Miscellaneous, page 2 (IDD_MISC_PAGE2).
#define IDC_MISC_PAGE2_HOOK_FUNCTION_LABEL      2008  // "Hook Function"
#define IDC_MISC_PAGE2_PRXS_MODE_LABEL          2009  // "PRXS Mode"
#define IDC_MISC_PAGE2_EXTERNAL_PTT_LABEL       2010  // "External PTT"
#define IDC_MISC_PAGE2_OFF_HOOK_SCAN_LABEL      2012  // "OFF Hook Scan"
#define IDC_MISC_PAGE2_OFF_HOOK_SIGNALING_LABEL 2013  // "OFF Hook Signaling"
#define IDC_MISC_PAGE2_OFF_HOOK_CALL_4_LABEL    2014  // "OFF Hook Call 4"
#define IDC_MISC_PAGE2_ON_HOOK_CALL_5_LABEL     2015  // "ON Hook Call 5"
#define IDC_MISC_PAGE2_IGNITION_SENSE_LABEL     2016  // "Ignition Sense"
#define IDC_MISC_PAGE2_PRXS_BEEP_LABEL          2017  // "PRXS Beep"
#define IDC_MISC_PAGE2_HORN_ALERT_TIME_LABEL    2018  // "Horn Alert Time"
#define IDC_MISC_PAGE2_HORN_ALERT_ONE_TIME_LABEL 2019  // "Horn Alert One Time"
#define IDC_MISC_PAGE2_PRXS_TX_TIME_LABEL       2020  // "PRXS TX Time"
#define IDC_MISC_PAGE2_CTCSS_TAIL_ELIMINATION_LABEL 2021  // "CTCSS Tail Elimination"
#define IDC_MISC_PAGE2_TAIL_ELIMINATION_TIME_LABEL 2022  // "Tail Elimination Time"
#define IDC_MISC_PAGE2_BELL_LABEL               2023  // "Bell"
#define IDC_MISC_PAGE2_RX_POSITIVE_LABEL        2024  // "RX (Positive)"
#define IDC_MISC_PAGE2_RX_NEGATIVE_LABEL        2025  // "RX (Negative)"
#define IDC_MISC_PAGE2_TX_POSITIVE_LABEL        2026  // "TX (Positive)"
#define IDC_MISC_PAGE2_TX_NEGATIVE_LABEL        2027  // "TX (Negative)"
#define IDC_MISC_PAGE2_EXTERNAL_PTT             2107  // "External PTT"
#define IDC_MISC_PAGE2_PRXS_MODE                2110  // "PRXS Mode"
#define IDC_MISC_PAGE2_HOOK_FUNCTION            2111  // "Hook Function"
#define IDC_MISC_PAGE2_OFF_HOOK_SCAN            2112  // "OFF Hook Scan"
#define IDC_MISC_PAGE2_OFF_HOOK_SIGNALING       2113  // "OFF Hook Signaling"
#define IDC_MISC_PAGE2_OFF_HOOK_CALL_4          2114  // "OFF Hook Call 4"
#define IDC_MISC_PAGE2_ON_HOOK_CALL_5           2115  // "ON Hook Call 5"
#define IDC_MISC_PAGE2_IGNITION_SENSE           2116  // "Ignition Sense"
#define IDC_MISC_PAGE2_HORN_ALERT_TIME          2117  // "Horn Alert Time"
#define IDC_MISC_PAGE2_HORN_ALERT_ONE_TIME      2118  // "Horn Alert One Time"
#define IDC_MISC_PAGE2_PRXS_BEEP                2119  // "PRXS Beep"
#define IDC_MISC_PAGE2_PRXS_TX_TIME             2120  // "PRXS TX Time"
#define IDC_MISC_PAGE2_CTCSS_TAIL_ELIMINATION   2121  // "CTCSS Tail Elimination"
#define IDC_MISC_PAGE2_TAIL_ELIMINATION_TIME    2122  // "Tail Elimination Time"
#define IDC_MISC_PAGE2_BELL                     2123  // "Bell"
#define IDC_MISC_PAGE2_RX_POSITIVE              2303  // "RX (Positive)"
#define IDC_MISC_PAGE2_RX_NEGATIVE              2304  // "RX (Negative)"
#define IDC_MISC_PAGE2_TX_POSITIVE              2305  // "TX (Positive)"
#define IDC_MISC_PAGE2_TX_NEGATIVE              2306  // "TX (Negative)"
#define IDC_MISC_PAGE2_RX_POSITIVE_UNIT         3102  // "ppm"
#define IDC_MISC_PAGE2_RX_NEGATIVE_UNIT         3103  // "ppm"
#define IDC_MISC_PAGE2_TX_POSITIVE_UNIT         3104  // "ppm"
#define IDC_MISC_PAGE2_TX_NEGATIVE_UNIT         3105  // "ppm"
#define IDC_MISC_PAGE2_SUB_AUDIO_SIGNALING_GROUP 3202  // "Sub Audio/Signaling"
#define IDC_MISC_PAGE2_MOBILE_GROUP             3203  // "Mobile"
#define IDC_MISC_PAGE2_CLOCK_SHIFT_WIDTH_GROUP  3204  // "Clock Shift Width"

// LTR Common Setting (IDD_LTR_COMMON).
#define IDC_LTR_COMMON_DATA_SYSTEM_LABEL        1101  // "Data System"
#define IDC_LTR_COMMON_DATA_GROUP_LABEL         1102  // "Data Group"
#define IDC_LTR_COMMON_PTT_INTERLOCK_LABEL      1103  // "PTT Interlock"
#define IDC_LTR_COMMON_DATA_FRAME_LABEL         1104  // "Data Frame"
#define IDC_LTR_COMMON_RETRY_COUNTER_LABEL      1105  // "Retry Counter"
#define IDC_LTR_COMMON_DATA_SYSTEM              1106  // "Data System"
#define IDC_LTR_COMMON_DATA_GROUP               1107  // "Data Group"
#define IDC_LTR_COMMON_PTT_INTERLOCK            2101  // "PTT Interlock"
#define IDC_LTR_COMMON_DATA_FRAME               2102  // "Data Frame"
#define IDC_LTR_COMMON_RETRY_COUNTER            2103  // "Retry Counter"

// Emergency (IDD_EMERGENCY_ADV).
#define IDC_EMERGENCY_ADV_EMERGENCY_KEY_HOLD_TIME_LABEL 2005  // "Emergency Key Hold Time"
#define IDC_EMERGENCY_ADV_DTMF_EMERGENCY_CODE_LABEL 2016  // "DTMF Emergency Code"
#define IDC_EMERGENCY_ADV_LONE_WORKER_TIMER_LABEL 2017  // "Lone Worker Timer"
#define IDC_EMERGENCY_ADV_EMERGENCY_KEY_INHIBIT_LABEL 2018  // "Emergency Key Inhibit"
#define IDC_EMERGENCY_ADV_EMERGENCY_KEY_INHIBIT 2102  // "Emergency Key Inhibit"
#define IDC_EMERGENCY_ADV_EMERGENCY_KEY_HOLD_TIME 2105  // "Emergency Key Hold Time"
#define IDC_EMERGENCY_ADV_LONE_WORKER_TIMER     2117  // "Lone Worker Timer"
#define IDC_EMERGENCY_ADV_EMERGENCY_RX_DIGITAL  2201  // "Emergency RX (Digital)"
#define IDC_EMERGENCY_ADV_ACK                   2202  // "ACK"
#define IDC_EMERGENCY_ADV_TX_INTERRUPT_DIGITAL  2203  // "TX Interrupt (Digital)"
#define IDC_EMERGENCY_ADV_DTMF_EMERGENCY_CODE   2318  // "DTMF Emergency Code"

// Emergency systems grid (IDD_EMERGENCY_GRID).
#define IDC_EMERGENCY_GRID_GRID                 1013
#define IDC_EMERGENCY_GRID_GROUP                2101
#define IDC_EMERGENCY_GRID_CHANNEL              2102


// Alignment (alignment/) and the transfer dialogs (serial/ui/).
// Alignment menu (IDD_CH_BASELINE_ADJ).
#define IDC_CH_BASELINE_ADJ_FREQUENCY           2404  // "Frequency"
#define IDC_CH_BASELINE_ADJ_HIGH_PWR            2405  // "High Pwr"
#define IDC_CH_BASELINE_ADJ_LOW_PWR             2407  // "Low Pwr"
#define IDC_CH_BASELINE_ADJ_MAX_DEV_W           2409  // "Max Dev(W)"
#define IDC_CH_BASELINE_ADJ_MAX_DEV_N           2410  // "Max Dev(N)"
#define IDC_CH_BASELINE_ADJ_SYMBOL_DEV          2411  // "Symbol Dev"
#define IDC_CH_BASELINE_ADJ_SYMBOL_DEV_P25      2412  // "Symbol Dev P25"
#define IDC_CH_BASELINE_ADJ_SYMBOL_DEV_DCR      2413  // "Symbol Dev DCR"
#define IDC_CH_BASELINE_ADJ_CTCSS_W             2414  // "CTCSS (W)"
#define IDC_CH_BASELINE_ADJ_CTCSS_N             2415  // "CTCSS (N)"
#define IDC_CH_BASELINE_ADJ_DCS_W               2416  // "DCS (W)"
#define IDC_CH_BASELINE_ADJ_DCS_N               2417  // "DCS (N)"
#define IDC_CH_BASELINE_ADJ_DTMF                2418  // "DTMF"
#define IDC_CH_BASELINE_ADJ_MSK                 2419  // "MSK"
#define IDC_CH_BASELINE_ADJ_SEQ_TONE            2420  // "Seq Tone"
#define IDC_CH_BASELINE_ADJ_VOX                 2422  // "VOX"
#define IDC_CH_BASELINE_ADJ_DIGITAL_TX          2423  // "Digital TX"
#define IDC_CH_BASELINE_ADJ_OTHER_ITEMS         2424  // "Other Items"
#define IDC_CH_BASELINE_ADJ_FREQ_GROUP          2903  // "FREQ"
#define IDC_CH_BASELINE_ADJ_TX_POWER_GROUP      2904  // "TX Power"
#define IDC_CH_BASELINE_ADJ_MODULATION_GROUP    2905  // "Modulation"
#define IDC_CH_BASELINE_ADJ_SUB_AUDIO_GROUP     2906  // "Sub-Audio"

// VOX alignment (IDD_CH_BASE_VOX).
#define IDC_CH_BASE_VOX_NEW                     2301  // "New"
#define IDC_CH_BASE_VOX_CURRENT                 2801  // "Current"

// TX Power Alignment (IDD_CH_BASE_TX_POWER).
#define IDC_CH_BASE_TX_POWER_VCV                2801  // "VCV A/D"
#define IDC_CH_BASE_TX_POWER_UL                 2802  // "UL"
#define IDC_CH_BASE_TX_POWER_VCV_LABEL          3202  // "VCV A/D"
#define IDC_CH_BASE_TX_POWER_UL_LABEL           3203  // "UL"

// Max Deviation Alignment (IDD_CH_BASE_MAX_DEV).
#define IDC_CH_BASE_MAX_DEV_TARGET_DEVIATION    1284  // "Target Deviation:2.65-2.75 kHz"
#define IDC_CH_BASE_MAX_DEV_TONE_FREQUENCY      1500

// Frequency Alignment (IDD_FREQUENCY_ALIGNMENT).
#define IDC_FREQUENCY_ALIGNMENT_STEP_COUNT_LABEL 1120  // "Step Count"
#define IDC_FREQUENCY_ALIGNMENT_LAST_PROGRAMMED_LABEL 1121  // "Last Prog Data"
#define IDC_FREQUENCY_ALIGNMENT_SCROLL_BAR      1311  // "Frequency"
#define IDC_FREQUENCY_ALIGNMENT_CHANNEL         1420  // "CH"
#define IDC_FREQUENCY_ALIGNMENT_FIRST_SCALE_LABEL 1450
#define IDC_FREQUENCY_ALIGNMENT_FREQUENCY       2001  // "Frequency"
#define IDC_FREQUENCY_ALIGNMENT_VALUE           2301  // "Value"
#define IDC_FREQUENCY_ALIGNMENT_CTCSS_FREQ      2302  // "CTCSS Freq."
#define IDC_FREQUENCY_ALIGNMENT_STEP_COUNT      2320  // "Step Count"
#define IDC_FREQUENCY_ALIGNMENT_PTT             2401  // "PTT"
#define IDC_FREQUENCY_ALIGNMENT_UP_DOWN         2701  // "Value"
#define IDC_FREQUENCY_ALIGNMENT_LAST_PROGRAMMED 2801  // "Last Prog Data"
#define IDC_FREQUENCY_ALIGNMENT_CTCSS_FREQ_UNIT 3101  // "Hz"
#define IDC_FREQUENCY_ALIGNMENT_CTCSS_FREQ_LABEL 3202  // "CTCSS Freq."

// Select Download (IDD_SELECT_DOWNLOAD).
#define IDC_SELECT_DOWNLOAD_MAIN_PROGRAMMING_SCREEN 2201  // "Main Programming Screen"
#define IDC_SELECT_DOWNLOAD_CH_LIST             2202  // "CH List"
#define IDC_SELECT_DOWNLOAD_GROUP_LIST          2203  // "Group List"
#define IDC_SELECT_DOWNLOAD_COMMON              2204  // "Common"
#define IDC_SELECT_DOWNLOAD_POWER_SAVING        2205  // "Power Saving"
#define IDC_SELECT_DOWNLOAD_FRONT_PANEL         2206  // "Front Panel"
#define IDC_SELECT_DOWNLOAD_KEY_FUNCTION        2207  // "Key Function"
#define IDC_SELECT_DOWNLOAD_EMERGENCY           2208  // "Emergency"
#define IDC_SELECT_DOWNLOAD_PASSWORD            2209  // "Password"
#define IDC_SELECT_DOWNLOAD_DIRECT_CH           2210  // "Direct CH"
#define IDC_SELECT_DOWNLOAD_MOBILE_D_SUB_15     2211  // "Mobile D-SUB 15"
#define IDC_SELECT_DOWNLOAD_MISCELLANEOUS       2212  // "Miscellaneous"
#define IDC_SELECT_DOWNLOAD_CH_ANNOUNCEMENT     2213  // "CH Announcement"
#define IDC_SELECT_DOWNLOAD_DIGITAL             2214  // "Digital"
#define IDC_SELECT_DOWNLOAD_DIGITAL_COMMON      2215  // "Digital Common"
#define IDC_SELECT_DOWNLOAD_CONTACT_LIST_RX_GROUP_LIST 2216  // "Contact List/RX Group List"
#define IDC_SELECT_DOWNLOAD_TEXT_MESSAGE        2217  // "Text Message"
#define IDC_SELECT_DOWNLOAD_SIGNALING           2218  // "Signaling"
#define IDC_SELECT_DOWNLOAD_DTMF                2219  // "DTMF"
#define IDC_SELECT_DOWNLOAD_DTMF_DIALING        2220  // "DTMF Dialing"
#define IDC_SELECT_DOWNLOAD_DTMF_ANI            2221  // "DTMF ANI"
#define IDC_SELECT_DOWNLOAD_DTMF_PAGE           2222  // "DTMF Page"
#define IDC_SELECT_DOWNLOAD_2_TONE              2223  // "2-Tone"
#define IDC_SELECT_DOWNLOAD_2_TONE_SETTING      2224  // "2-Tone Setting"
#define IDC_SELECT_DOWNLOAD_2_TONE_SYSTEM       2225  // "2-Tone System"
#define IDC_SELECT_DOWNLOAD_5_TONE              2226  // "5-Tone"
#define IDC_SELECT_DOWNLOAD_5_TONE_COMMON       2227  // "5-Tone Common"
#define IDC_SELECT_DOWNLOAD_5_TONE_TABLE        2228  // "5-Tone Table"
#define IDC_SELECT_DOWNLOAD_5_TONE_SYSTEM       2229  // "5-Tone System"
#define IDC_SELECT_DOWNLOAD_5_TONE_STATUS       2230  // "5-Tone Status"
#define IDC_SELECT_DOWNLOAD_SDL1200             2231  // "SDL1200"
#define IDC_SELECT_DOWNLOAD_SDL1200_COMMON      2232  // "SDL1200 Common"
#define IDC_SELECT_DOWNLOAD_SDL1200_SYSTEM      2233  // "SDL1200 System"
#define IDC_SELECT_DOWNLOAD_SDL1200_CALL        2234  // "SDL1200 Call"
#define IDC_SELECT_DOWNLOAD_CHANNEL             2235  // "Channel"
#define IDC_SELECT_DOWNLOAD_SCAN_SETTING        2236  // "Scan Setting"
#define IDC_SELECT_DOWNLOAD_GROUP_ALLOCATION    2237  // "Group Allocation"
#define IDC_SELECT_DOWNLOAD_DISPLAY_LANGUAGE    2238  // "Display Language"
#define IDC_SELECT_DOWNLOAD_TAG                 2239  // "Tag"
#define IDC_SELECT_DOWNLOAD_SEARCH_SETTING      2240  // "Search Setting"
#define IDC_SELECT_DOWNLOAD_TELVEX              2241  // "Telvex"
#define IDC_SELECT_DOWNLOAD_SET_MODE            2242  // "Set Mode"
#define IDC_SELECT_DOWNLOAD_DOWNLOAD            2401  // "Download"
#define IDC_SELECT_DOWNLOAD_CLEAR_ALL_ITEMS     2403  // "Clear all items"

// Transfer progress, "Writing" (IDD_UPLOAD_DOWNLOAD).
#define IDC_UPLOAD_DOWNLOAD_PROGRESS            1095
#define IDC_UPLOAD_DOWNLOAD_STATUS              2001
#define IDC_UPLOAD_DOWNLOAD_DUMMY_FOCUS         2401  // "Dummy Focus"

// Radio password prompt (IDD_PASS_INPUT2).
#define IDC_PASS_INPUT2_PROMPT                  2001
#define IDC_PASS_INPUT2_PASSWORD                2301


// Signalling screens (signalling/).


// Digital screens (digital/).


// Channel and group screens (channels/, groups/).


// Panes and shared dialogs (ui/, app/) and ZU7 (writer/).

// About (IDD_ABOUT).
#define IDC_ABOUT_REGION                        2001  // "USA"
#define IDC_ABOUT_PRODUCT                       2002  // "KPR-480 Programming Software"
#define IDC_ABOUT_LINK                          2003  // "https://www.hestara.example/"
#define IDC_ABOUT_COMPANY                       2004  // "Hestara Corporation"
#define IDC_ABOUT_COPYRIGHT                     2005  // "Copyright (C) Hestara Corporation."
#define IDC_ABOUT_RIGHTS                        2006  // "All rights reserved."
#define IDC_ABOUT_VERSION                       3202  // "HS730 Ver. %s"

// Configuration (IDD_FILE_CONFIG).
#define IDC_FILE_CONFIG_COM_PORT_LABEL          2001  // "COM Port"
#define IDC_FILE_CONFIG_BAUD_RATE_LABEL         2002  // "Baud Rate"
#define IDC_FILE_CONFIG_COM_PORT                2101  // "COM Port"
#define IDC_FILE_CONFIG_BAUD_RATE               2102  // "Baud Rate"
#define IDC_FILE_CONFIG_PORT_BOX                3201  // "Select COM Port and Baud Rate"

// New (IDD_FILE_NEW).
#define IDC_FILE_NEW_FREQ_BAND_LABEL            2001  // "Freq. Band"
#define IDC_FILE_NEW_PRODUCT_TYPE_LABEL         2002  // "Product Type"
#define IDC_FILE_NEW_LCD_TYPE_LABEL             2003  // "LCD Type"
#define IDC_FILE_NEW_KEYPAD_TYPE_LABEL          2004  // "Keypad Type"
#define IDC_FILE_NEW_FREQ_BAND                  2101  // "Freq. Band"
#define IDC_FILE_NEW_PRODUCT_TYPE               2102  // "Product Type"
#define IDC_FILE_NEW_LCD_TYPE                   2103  // "LCD Type"
#define IDC_FILE_NEW_KEYPAD_TYPE                2104  // "Keypad Type"
#define IDC_FILE_NEW_RADIO_TYPE_LABEL           3202  // "Select Radio Type"

// Language (IDD_FILE_LANGUAGE).
#define IDC_FILE_LANGUAGE_SELECT_FILE           2401  // "Select File"
#define IDC_FILE_LANGUAGE_DEFAULT               2402  // "Default"
#define IDC_FILE_LANGUAGE_FILE                  2802  // "Language File"
#define IDC_FILE_LANGUAGE_FILE_LABEL            3202  // "Language File"

// Setup Type (IDD_VIEW_SETUP).
#define IDC_VIEW_SETUP_5_TONE_BASIC             1070  // "Basic" of "5-Tone"
#define IDC_VIEW_SETUP_5_TONE_EXPERT            1071  // "Expert" of "5-Tone"
#define IDC_VIEW_SETUP_SDL1200_BASIC            1072  // "Basic" of "SDL1200"
#define IDC_VIEW_SETUP_SDL1200_EXPERT           1073  // "Expert" of "SDL1200"
#define IDC_VIEW_SETUP_SCAN_BASIC               1074  // "Basic" of "Scan"
#define IDC_VIEW_SETUP_SCAN_EXPERT              1075  // "Expert" of "Scan"
#define IDC_VIEW_SETUP_KEY_FUNCTION_BASIC       1076  // "Basic" of "Key Function"
#define IDC_VIEW_SETUP_KEY_FUNCTION_EXPERT      1077  // "Expert" of "Key Function"
#define IDC_VIEW_SETUP_5_TONE_LABEL             2001  // "5-Tone"
#define IDC_VIEW_SETUP_SDL1200_LABEL            2002  // "SDL1200"
#define IDC_VIEW_SETUP_SCAN_LABEL               2003  // "Scan"
#define IDC_VIEW_SETUP_KEY_FUNCTION_LABEL       2004  // "Key Function"

// Visible (IDD_ITEM_VISIBLE): the check boxes of the pane's items, in column order.
#define IDC_ITEM_VISIBLE_ITEM_1                 2201  // item 1
#define IDC_ITEM_VISIBLE_ITEM_2                 2202  // item 2
#define IDC_ITEM_VISIBLE_ITEM_3                 2203  // item 3
#define IDC_ITEM_VISIBLE_ITEM_4                 2204  // item 4
#define IDC_ITEM_VISIBLE_ITEM_5                 2205  // item 5
#define IDC_ITEM_VISIBLE_ITEM_6                 2206  // item 6
#define IDC_ITEM_VISIBLE_ITEM_7                 2207  // item 7
#define IDC_ITEM_VISIBLE_ITEM_8                 2208  // item 8
#define IDC_ITEM_VISIBLE_ITEM_9                 2209  // item 9
#define IDC_ITEM_VISIBLE_ITEM_10                2210  // item 10
#define IDC_ITEM_VISIBLE_ITEM_11                2211  // item 11
#define IDC_ITEM_VISIBLE_ITEM_12                2212  // item 12
#define IDC_ITEM_VISIBLE_ITEM_13                2213  // item 13
#define IDC_ITEM_VISIBLE_ITEM_14                2214  // item 14
#define IDC_ITEM_VISIBLE_ITEM_15                2215  // item 15
#define IDC_ITEM_VISIBLE_ITEM_16                2216  // item 16
#define IDC_ITEM_VISIBLE_ITEM_17                2217  // item 17
#define IDC_ITEM_VISIBLE_ITEM_18                2218  // item 18
#define IDC_ITEM_VISIBLE_ITEM_19                2219  // item 19
#define IDC_ITEM_VISIBLE_ITEM_20                2220  // item 20
#define IDC_ITEM_VISIBLE_ITEM_21                2221  // item 21
#define IDC_ITEM_VISIBLE_ITEM_22                2222  // item 22
#define IDC_ITEM_VISIBLE_ITEM_23                2223  // item 23
#define IDC_ITEM_VISIBLE_ITEM_24                2224  // item 24
#define IDC_ITEM_VISIBLE_ITEM_25                2225  // item 25
#define IDC_ITEM_VISIBLE_ITEM_26                2226  // item 26
#define IDC_ITEM_VISIBLE_ITEM_27                2227  // item 27
#define IDC_ITEM_VISIBLE_ITEM_28                2228  // item 28
#define IDC_ITEM_VISIBLE_ITEM_29                2229  // item 29
#define IDC_ITEM_VISIBLE_ITEM_30                2230  // item 30
#define IDC_ITEM_VISIBLE_ITEM_31                2231  // item 31
#define IDC_ITEM_VISIBLE_ITEM_32                2232  // item 32
#define IDC_ITEM_VISIBLE_ITEM_33                2233  // item 33
#define IDC_ITEM_VISIBLE_ITEM_34                2234  // item 34
#define IDC_ITEM_VISIBLE_ITEM_35                2235  // item 35
#define IDC_ITEM_VISIBLE_ITEM_36                2236  // item 36
#define IDC_ITEM_VISIBLE_ITEM_37                2237  // item 37
#define IDC_ITEM_VISIBLE_ITEM_38                2238  // item 38
#define IDC_ITEM_VISIBLE_ITEM_39                2239  // item 39
#define IDC_ITEM_VISIBLE_ITEM_40                2240  // item 40

// Popup list (IDD_2_TONE_POPUP).
#define IDC_2_TONE_POPUP_LIST                   1153  // the list of choices

// Related Items (IDD_RELATED_ITEM).
#define IDC_RELATED_ITEM_GRID                   1013  // "Name", "Value"

// Main window panes: CH DATA (IDD_CH_DATA) and the group's channel list (IDD_ZONE_LIST).
#define IDC_CH_DATA_GRID                        1063  // the channel grid
#define IDC_ZONE_LIST_GRID                      1013  // the channel grid

// Channel Information (IDD_CHANNEL_INFO_WINDOW) and its page (IDD_CHANNEL_INFO_PAGE).
#define IDC_CHANNEL_INFO_WINDOW_HINT            1177  // the keys hint
#define IDC_CHANNEL_INFO_PAGE_LIST_NO           1021  // "List No."
#define IDC_CHANNEL_INFO_PAGE_RX_FREQUENCY      1022  // "Frequency (MHz)"
#define IDC_CHANNEL_INFO_PAGE_POWER_SAVE_RX     1023  // "Power Save(RX)"
#define IDC_CHANNEL_INFO_PAGE_POWER_SAVE_TX     1024  // "Power Save(TX)"
#define IDC_CHANNEL_INFO_PAGE_PRIVATE_CONFIRM   1025  // "Private Confirm"
#define IDC_CHANNEL_INFO_PAGE_INT_AF_SHIFT      1026  // "INT AF Shift"
#define IDC_CHANNEL_INFO_PAGE_TX_FREQUENCY      1027  // "Frequency (MHz)"
#define IDC_CHANNEL_INFO_PAGE_TX_INHIBIT        1028  // "TX Inhibit"
#define IDC_CHANNEL_INFO_PAGE_TAG               1029  // "TAG"
#define IDC_CHANNEL_INFO_PAGE_SUB_AUDIO_DEC     1030  // "Sub Audio(Dec)"
#define IDC_CHANNEL_INFO_PAGE_SUB_AUDIO_ENC     1031  // "Sub Audio(Enc)"
#define IDC_CHANNEL_INFO_PAGE_SCAN_ALLOCATION   1032  // "Scan Allocation"
#define IDC_CHANNEL_INFO_PAGE_ANI_BOX           1037  // "ANI"
#define IDC_CHANNEL_INFO_PAGE_DIGITAL_BOX       1041  // "Digital"
#define IDC_CHANNEL_INFO_PAGE_SCAN_BOX          1042  // "Scan"
#define IDC_CHANNEL_INFO_PAGE_SURVEILLANCE_BOX  1043  // "Surveillance"
#define IDC_CHANNEL_INFO_PAGE_TIMER_BOX         1044  // "Timer"
#define IDC_CHANNEL_INFO_PAGE_SIGNALING_BOX     1046  // "Signaling"
#define IDC_CHANNEL_INFO_PAGE_CLOCK_SHIFT_RX    1054  // "Clock Shift(RX)"
#define IDC_CHANNEL_INFO_PAGE_CLOCK_SHIFT_TX    1055  // "(Clock Shift TX)"
#define IDC_CHANNEL_INFO_PAGE_CLOCK_SHIFT_OPTION 1056  // "Clock Shift(Option)"
#define IDC_CHANNEL_INFO_PAGE_TA                1057  // "TA"
#define IDC_CHANNEL_INFO_PAGE_COMPANDER         1060  // "Compander"
#define IDC_CHANNEL_INFO_PAGE_ADVANCE_SETUP_BOX 1063  // "Advance Setup"
#define IDC_CHANNEL_INFO_PAGE_CH_STATUS_LABEL   1101  // "CH Status"
#define IDC_CHANNEL_INFO_PAGE_DIG_ANA_LABEL     1102  // "Dig/Ana"
#define IDC_CHANNEL_INFO_PAGE_WN_LABEL          1103  // "W/N"
#define IDC_CHANNEL_INFO_PAGE_TAG_LABEL         1104  // "TAG"
#define IDC_CHANNEL_INFO_PAGE_PRXS_LABEL        1105  // "PRXS"
#define IDC_CHANNEL_INFO_PAGE_TX_HEADING        1106  // "TX"
#define IDC_CHANNEL_INFO_PAGE_EMERGENCY_LABEL   1107  // "Emergency System"
#define IDC_CHANNEL_INFO_PAGE_COLOR_CODE_LABEL  1108  // "Color Code"
#define IDC_CHANNEL_INFO_PAGE_RX_HEADING        1109  // "RX"
#define IDC_CHANNEL_INFO_PAGE_DIRECT_MODE_LABEL 1110  // "Direct Mode"
#define IDC_CHANNEL_INFO_PAGE_REPEATER_SLOT_LABEL 1111  // "Repeater/Time Slot"
#define IDC_CHANNEL_INFO_PAGE_TIMING_LEADER_LABEL 1112  // "Timing Leader"
#define IDC_CHANNEL_INFO_PAGE_RX_GROUP_LIST_LABEL 1113  // "RX Group List"
#define IDC_CHANNEL_INFO_PAGE_PRIVATE_CONFIRM_LABEL 1114  // "Private Confirm"
#define IDC_CHANNEL_INFO_PAGE_CONTACT_NO_LABEL  1115  // "Contact No."
#define IDC_CHANNEL_INFO_PAGE_TOT_LABEL         1116  // "Time Out Timer"
#define IDC_CHANNEL_INFO_PAGE_PENALTY_TIMER_LABEL 1117  // "Penalty Timer"
#define IDC_CHANNEL_INFO_PAGE_RELEASE_TIMER_LABEL 1118  // "Release Timer"
#define IDC_CHANNEL_INFO_PAGE_SIGNALING_TYPE_LABEL 1119  // "Signaling Type"
#define IDC_CHANNEL_INFO_PAGE_SYSTEM_NO_LABEL   1120  // "System No."
#define IDC_CHANNEL_INFO_PAGE_ANI_TYPE_LABEL    1121  // "ANI Type"
#define IDC_CHANNEL_INFO_PAGE_SDL1200_ANI_LABEL 1122  // "SDL1200 ANI"
#define IDC_CHANNEL_INFO_PAGE_ANI_MONITOR_LABEL 1123  // "ANI Monitor"
#define IDC_CHANNEL_INFO_PAGE_SCAN_ALLOCATION_LABEL 1124  // "Scan Allocation"
#define IDC_CHANNEL_INFO_PAGE_AUTO_SCAN_LABEL   1125  // "Auto Scan"
#define IDC_CHANNEL_INFO_PAGE_AUTO_SEARCH_LABEL 1126  // "Auto Search"
#define IDC_CHANNEL_INFO_PAGE_SCAN_GROUP_LABEL  1127  // "Scan Group"
#define IDC_CHANNEL_INFO_PAGE_PRIVACY_LABEL     1128  // "Privacy/Encryption"
#define IDC_CHANNEL_INFO_PAGE_LIGHT_LABEL       1129  // "Light"
#define IDC_CHANNEL_INFO_PAGE_COMPANDER_LABEL   1130  // "Compander"
#define IDC_CHANNEL_INFO_PAGE_BEEP_LABEL        1131  // "Beep"
#define IDC_CHANNEL_INFO_PAGE_SELECTABLE_TONE_LABEL 1132  // "Selectable Tone"
#define IDC_CHANNEL_INFO_PAGE_SURVEIL_AUDIO_LABEL 1133  // "Surveil.<Audio>"
#define IDC_CHANNEL_INFO_PAGE_LOCK_OUT_LABEL    1134  // "Lock Out"
#define IDC_CHANNEL_INFO_PAGE_FLAT_AF_TX_LABEL  1135  // "Flat AF(TX)"
#define IDC_CHANNEL_INFO_PAGE_ANNOUNCE_LABEL    1136  // "Announce"
#define IDC_CHANNEL_INFO_PAGE_SYSTEM_NO_2_LABEL 1137  // "System No.(2)"
#define IDC_CHANNEL_INFO_PAGE_RX_FREQUENCY_LABEL 1138  // "Frequency (MHz)"
#define IDC_CHANNEL_INFO_PAGE_SQL_LEVEL_LABEL   1139  // "SQL Level"
#define IDC_CHANNEL_INFO_PAGE_SUB_AUDIO_DEC_LABEL 1140  // "Sub Audio(Dec)"
#define IDC_CHANNEL_INFO_PAGE_POWER_SAVE_RX_LABEL 1141  // "Power Save(RX)"
#define IDC_CHANNEL_INFO_PAGE_DE_EMPHASIS_LABEL 1142  // "De-Emphasis"
#define IDC_CHANNEL_INFO_PAGE_RX_HPF_LABEL      1143  // "RX HPF"
#define IDC_CHANNEL_INFO_PAGE_RX_SPL_LABEL      1144  // "RX SPL"
#define IDC_CHANNEL_INFO_PAGE_DSUB_AF_OUTPUT_LABEL 1145  // "D-SUB AF Output"
#define IDC_CHANNEL_INFO_PAGE_EQUALIZER_FILTER_LABEL 1146  // "Equalizer Filter"
#define IDC_CHANNEL_INFO_PAGE_INT_AF_SHIFT_LABEL 1147  // "INT AF Shift"
#define IDC_CHANNEL_INFO_PAGE_FLAT_AF_RX_LABEL  1148  // "Flat AF(RX)"
#define IDC_CHANNEL_INFO_PAGE_LIST_NO_LABEL     1149  // "List No."
#define IDC_CHANNEL_INFO_PAGE_RX_PLL_REF_LABEL  1150  // "RX PLL REF"
#define IDC_CHANNEL_INFO_PAGE_CLOCK_SHIFT_RX_LABEL 1151  // "Clock Shift(RX)"
#define IDC_CHANNEL_INFO_PAGE_DSUB_AF_INPUT_LEVEL_LABEL 1152  // "D-SUB AF Input Level"
#define IDC_CHANNEL_INFO_PAGE_CLOCK_SHIFT_OPTION_LABEL 1153  // "Clock Shift(Option)"
#define IDC_CHANNEL_INFO_PAGE_TX_FREQUENCY_LABEL 1154  // "Frequency (MHz)"
#define IDC_CHANNEL_INFO_PAGE_TX_INHIBIT_LABEL  1155  // "TX Inhibit"
#define IDC_CHANNEL_INFO_PAGE_POWER_LABEL       1156  // "Power"
#define IDC_CHANNEL_INFO_PAGE_POWER_SAVE_TX_LABEL 1157  // "Power Save(TX)"
#define IDC_CHANNEL_INFO_PAGE_SUB_AUDIO_ENC_LABEL 1158  // "Sub Audio(Enc)"
#define IDC_CHANNEL_INFO_PAGE_VOX_LABEL         1159  // "VOX"
#define IDC_CHANNEL_INFO_PAGE_TA_LABEL          1160  // "TA"
#define IDC_CHANNEL_INFO_PAGE_PRE_EMPHASIS_LABEL 1161  // "Pre-Emphasis"
#define IDC_CHANNEL_INFO_PAGE_TX_HPF_LABEL      1162  // "TX HPF"
#define IDC_CHANNEL_INFO_PAGE_ALLOW_INTERRUPT_LABEL 1163  // "Allow Interrupt"
#define IDC_CHANNEL_INFO_PAGE_TX_INTERRUPT_FREQ_LABEL 1164  // "TX Interrupt Freq"
#define IDC_CHANNEL_INFO_PAGE_TX_SPL_LABEL      1165  // "TX SPL"
#define IDC_CHANNEL_INFO_PAGE_MIC_EQUALIZER_LABEL 1166  // "MIC Equalizer"
#define IDC_CHANNEL_INFO_PAGE_DSUB_AF_TX_SELECT_LABEL 1167  // "D-SUB AF(TX) Select"
#define IDC_CHANNEL_INFO_PAGE_PRIORITY_MIC_LABEL 1168  // "Priority Mic"
#define IDC_CHANNEL_INFO_PAGE_POWER_H_LABEL     1169  // "Power(H)"
#define IDC_CHANNEL_INFO_PAGE_POWER_L_LABEL     1170  // "Power(L)"
#define IDC_CHANNEL_INFO_PAGE_STANDARD_TX_POWER_LABEL 1171  // "Standard TX Power"
#define IDC_CHANNEL_INFO_PAGE_TX_PLL_REF_LABEL  1172  // "TX PLL REF"
#define IDC_CHANNEL_INFO_PAGE_CLOCK_SHIFT_TX_LABEL 1173  // "(Clock Shift TX)"
#define IDC_CHANNEL_INFO_PAGE_WN                2101  // "W/N"
#define IDC_CHANNEL_INFO_PAGE_POWER_H           2102  // "Power(H)"
#define IDC_CHANNEL_INFO_PAGE_POWER_L           2103  // "Power(L)"
#define IDC_CHANNEL_INFO_PAGE_STANDARD_TX_POWER 2104  // "Standard TX Power"
#define IDC_CHANNEL_INFO_PAGE_TOT               2105  // "Time Out Timer"
#define IDC_CHANNEL_INFO_PAGE_PENALTY_TIMER     2106  // "Penalty Timer"
#define IDC_CHANNEL_INFO_PAGE_RELEASE_TIMER     2107  // "Release Timer"
#define IDC_CHANNEL_INFO_PAGE_ANI_TYPE          2108  // "ANI Type"
#define IDC_CHANNEL_INFO_PAGE_SDL1200_ANI       2109  // "SDL1200 ANI"
#define IDC_CHANNEL_INFO_PAGE_SIGNALING_TYPE    2110  // "Signaling Type"
#define IDC_CHANNEL_INFO_PAGE_SYSTEM_NO_2       2111  // "System No.(2)"
#define IDC_CHANNEL_INFO_PAGE_SYSTEM_NO         2112  // "System No."
#define IDC_CHANNEL_INFO_PAGE_SCAN_GROUP        2113  // "Scan Group"
#define IDC_CHANNEL_INFO_PAGE_AUTO_SCAN         2114  // "Auto Scan"
#define IDC_CHANNEL_INFO_PAGE_SQL_LEVEL         2115  // "SQL Level"
#define IDC_CHANNEL_INFO_PAGE_VOX               2116  // "VOX"
#define IDC_CHANNEL_INFO_PAGE_PRIVACY           2117  // "Privacy/Encryption"
#define IDC_CHANNEL_INFO_PAGE_LOCK_OUT          2118  // "Lock Out"
#define IDC_CHANNEL_INFO_PAGE_SELECTABLE_TONE   2119  // "Selectable Tone"
#define IDC_CHANNEL_INFO_PAGE_PRE_EMPHASIS      2120  // "Pre-Emphasis"
#define IDC_CHANNEL_INFO_PAGE_DE_EMPHASIS       2121  // "De-Emphasis"
#define IDC_CHANNEL_INFO_PAGE_FLAT_AF_TX        2122  // "Flat AF(TX)"
#define IDC_CHANNEL_INFO_PAGE_FLAT_AF_RX        2123  // "Flat AF(RX)"
#define IDC_CHANNEL_INFO_PAGE_TX_HPF            2124  // "TX HPF"
#define IDC_CHANNEL_INFO_PAGE_TX_SPL            2125  // "TX SPL"
#define IDC_CHANNEL_INFO_PAGE_RX_HPF            2126  // "RX HPF"
#define IDC_CHANNEL_INFO_PAGE_RX_SPL            2127  // "RX SPL"
#define IDC_CHANNEL_INFO_PAGE_TX_PLL_REF        2128  // "TX PLL REF"
#define IDC_CHANNEL_INFO_PAGE_RX_PLL_REF        2129  // "RX PLL REF"
#define IDC_CHANNEL_INFO_PAGE_DSUB_AF_TX_SELECT 2130  // "D-SUB AF(TX) Select"
#define IDC_CHANNEL_INFO_PAGE_DSUB_AF_OUTPUT    2131  // "D-SUB AF Output"
#define IDC_CHANNEL_INFO_PAGE_LIGHT             2132  // "Light"
#define IDC_CHANNEL_INFO_PAGE_BEEP              2133  // "Beep"
#define IDC_CHANNEL_INFO_PAGE_SURVEIL_AUDIO     2134  // "Surveil.<Audio>"
#define IDC_CHANNEL_INFO_PAGE_PRXS              2135  // "PRXS"
#define IDC_CHANNEL_INFO_PAGE_ANI_MONITOR       2136  // "ANI Monitor"
#define IDC_CHANNEL_INFO_PAGE_DSUB_AF_INPUT_LEVEL 2137  // "D-SUB AF Input Level"
#define IDC_CHANNEL_INFO_PAGE_PRIORITY_MIC      2138  // "Priority Mic"
#define IDC_CHANNEL_INFO_PAGE_CH_STATUS         2139  // "CH Status"
#define IDC_CHANNEL_INFO_PAGE_ANNOUNCE          2140  // "Announce"
#define IDC_CHANNEL_INFO_PAGE_DIG_ANA           2141  // "Dig/Ana"
#define IDC_CHANNEL_INFO_PAGE_COLOR_CODE        2142  // "Color Code"
#define IDC_CHANNEL_INFO_PAGE_REPEATER_SLOT     2143  // "Repeater/Time Slot"
#define IDC_CHANNEL_INFO_PAGE_RX_GROUP_LIST     2144  // "RX Group List"
#define IDC_CHANNEL_INFO_PAGE_CONTACT_NO        2145  // "Contact No."
#define IDC_CHANNEL_INFO_PAGE_EMERGENCY         2146  // "Emergency System"
#define IDC_CHANNEL_INFO_PAGE_EQUALIZER_FILTER  2147  // "Equalizer Filter"
#define IDC_CHANNEL_INFO_PAGE_TIMING_LEADER     2148  // "Timing Leader"
#define IDC_CHANNEL_INFO_PAGE_AUTO_SEARCH       2149  // "Auto Search"
#define IDC_CHANNEL_INFO_PAGE_POWER             2150  // "Power"
#define IDC_CHANNEL_INFO_PAGE_MIC_EQUALIZER     2151  // "MIC Equalizer"
#define IDC_CHANNEL_INFO_PAGE_DIRECT_MODE       2299  // "Direct Mode"
#define IDC_CHANNEL_INFO_PAGE_ALLOW_INTERRUPT   2300  // "Allow Interrupt"
#define IDC_CHANNEL_INFO_PAGE_TX_INTERRUPT_FREQ 2301  // "TX Interrupt Freq"

// ZU7, the firmware writer (resources/zu7.rc).
// ZU7 (IDD_ZU7_MAIN); a file page's controls are its BOOT control + the page.
#define IDC_ZU7_MAIN_BOOT_FRAME                 1031  // frame of "BOOT PROGRAM WRITE"
#define IDC_ZU7_MAIN_BOOT_CHECK                 1041  // check box of "BOOT PROGRAM WRITE"
#define IDC_ZU7_MAIN_BOOT_LIST                  1051  // file list of "BOOT PROGRAM WRITE"
#define IDC_ZU7_MAIN_BOOT_BROWSE                1061  // "Browse" of "BOOT PROGRAM WRITE"
#define IDC_ZU7_MAIN_BOOT_RELOAD                1071  // "Reload" of "BOOT PROGRAM WRITE"
#define IDC_ZU7_MAIN_CPU_FRAME                  1032  // frame of "CPU FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_CPU_CHECK                  1042  // check box of "CPU FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_CPU_LIST                   1052  // file list of "CPU FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_CPU_BROWSE                 1062  // "Browse" of "CPU FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_CPU_RELOAD                 1072  // "Reload" of "CPU FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_DSP_FRAME                  1033  // frame of "DSP FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_DSP_CHECK                  1043  // check box of "DSP FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_DSP_LIST                   1053  // file list of "DSP FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_DSP_BROWSE                 1063  // "Browse" of "DSP FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_DSP_RELOAD                 1073  // "Reload" of "DSP FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_FIRMWARE_FRAME             1034  // frame of "FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_FIRMWARE_CHECK             1044  // check box of "FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_FIRMWARE_LIST              1054  // file list of "FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_FIRMWARE_BROWSE            1064  // "Browse" of "FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_FIRMWARE_RELOAD            1074  // "Reload" of "FIRMWARE UPDATE"
#define IDC_ZU7_MAIN_DISPLAY_FRAME              1035  // frame of "DISPLAY FIRMWARE WRITE"
#define IDC_ZU7_MAIN_DISPLAY_CHECK              1045  // check box of "DISPLAY FIRMWARE WRITE"
#define IDC_ZU7_MAIN_DISPLAY_LIST               1055  // file list of "DISPLAY FIRMWARE WRITE"
#define IDC_ZU7_MAIN_DISPLAY_BROWSE             1065  // "Browse" of "DISPLAY FIRMWARE WRITE"
#define IDC_ZU7_MAIN_DISPLAY_RELOAD             1075  // "Reload" of "DISPLAY FIRMWARE WRITE"
#define IDC_ZU7_MAIN_MEMORY_DATA_FRAME          1036  // frame of "MEMORY DATA WRITE"
#define IDC_ZU7_MAIN_MEMORY_DATA_CHECK          1046  // check box of "MEMORY DATA WRITE"
#define IDC_ZU7_MAIN_MEMORY_DATA_LIST           1056  // file list of "MEMORY DATA WRITE"
#define IDC_ZU7_MAIN_MEMORY_DATA_BROWSE         1066  // "Browse" of "MEMORY DATA WRITE"
#define IDC_ZU7_MAIN_MEMORY_DATA_RELOAD         1076  // "Reload" of "MEMORY DATA WRITE"
#define IDC_ZU7_MAIN_FONT_FRAME                 1037  // frame of "FONT DATA WRITE"
#define IDC_ZU7_MAIN_FONT_CHECK                 1047  // check box of "FONT DATA WRITE"
#define IDC_ZU7_MAIN_FONT_LIST                  1057  // file list of "FONT DATA WRITE"
#define IDC_ZU7_MAIN_FONT_BROWSE                1067  // "Browse" of "FONT DATA WRITE"
#define IDC_ZU7_MAIN_FONT_RELOAD                1077  // "Reload" of "FONT DATA WRITE"
#define IDC_ZU7_MAIN_ANNOUNCE_FRAME             1038  // frame of "ANNOUNCE DATA WRITE"
#define IDC_ZU7_MAIN_ANNOUNCE_CHECK             1048  // check box of "ANNOUNCE DATA WRITE"
#define IDC_ZU7_MAIN_ANNOUNCE_LIST              1058  // file list of "ANNOUNCE DATA WRITE"
#define IDC_ZU7_MAIN_ANNOUNCE_BROWSE            1068  // "Browse" of "ANNOUNCE DATA WRITE"
#define IDC_ZU7_MAIN_ANNOUNCE_RELOAD            1078  // "Reload" of "ANNOUNCE DATA WRITE"
#define IDC_ZU7_MAIN_COM_PORT                   1007  // "COM Port"
#define IDC_ZU7_MAIN_BAUD_RATE                  1008  // "Baud Rate"
#define IDC_ZU7_MAIN_WRITE                      1009  // "WRITE"
#define IDC_ZU7_MAIN_PROGRESS                   1010  // the progress bar
#define IDC_ZU7_MAIN_FILE_CONV                  1011  // "File Conv"
#define IDC_ZU7_MAIN_CLOSE                      1013  // "Close"
#define IDC_ZU7_MAIN_DUPLEX                     1015  // "Duplex"
#define IDC_ZU7_MAIN_CONFIGURE                  1016  // " CONFIGURE "
#define IDC_ZU7_MAIN_COM_PORT_LABEL             1017  // "COM Port"
#define IDC_ZU7_MAIN_BAUD_RATE_LABEL            1018  // "Baud Rate"
#define IDC_ZU7_MAIN_DUPLEX_LABEL               1020  // "Duplex"
#define IDC_ZU7_MAIN_STATUS                     1022  // the status under "WRITE"
#define IDC_ZU7_MAIN_INFORMATION                1027  // the file information box
#define IDC_ZU7_MAIN_PICTURE                    1028  // the picture under " CONFIGURE "
#define IDC_ZU7_MAIN_WRITE_FRAME                1040  // the frame around "WRITE"
#define IDC_ZU7_MAIN_DISABLE_CONFIRMATION       1049  // "Disable Confirmation"

// ZU7 (IDD_ZU7_WRITING).
#define IDC_ZU7_WRITING_GET_50H                 3  // "Get 50h"
#define IDC_ZU7_WRITING_PROGRESS                1010  // the progress bar
#define IDC_ZU7_WRITING_TEXT                    1025  // "Switch Radio ON, then start downloading"


// ---- Strings ---------------------------------------------------------------
// Texts of the string table the code loads; the comment gives the text.

#define IDS_START_DOWNLOADING               32917  // "Do you start downloading?"
#define IDS_FILE_CONVERT_COMPLETED          32920  // "File Convert is Completed."
#define IDS_PROGRAMMING_PASSWORD_REQUIRED   32921  // "The "Programming Password" is required ..."
#define IDS_FILE_CONVERT_ERROR              32928  // "File Convert Error."
#define IDS_NARROWBAND_CAUTION              33025  // "FCC Rule Caution! ..."
#define IDS_NARROWBAND_DOWNLOAD_QUESTION    33026  // "Do you start downloading them?"
#define IDS_NO_PRIORITY_CH                  33050  // "No Priority CH!"
#define IDS_NO_ACTIVE_CH                    33051  // "No Active CH!"
#define IDS_PLEASE_WAIT                     33052  // "Please wait..."
#define IDS_ALIGNMENT_FILE_NOT_FOUND        33055  // "File Not Found! ..."
#define IDS_FINISH_ALIGNMENT_QUESTION       33056  // "Do you finish Alignment feature?"
#define IDS_CAN_NOT_EXECUTE                 33058  // "Can not execute"
#define IDS_CMD_REQUEST_ERROR               33059  // "Cmd Request Error!"
#define IDS_SAVE_CHANGES_TO                 33061  // "Save changes to"
#define IDS_SET_CH_COUNT                    33064  // "Set CH Count in Group Allocation window."
#define IDS_ENTER_6_DIGITS                  33065  // "Enter 6 digits!"
#define IDS_PROGRAMMING_PASSWORD_SET        33066  // "Programming password has been set to "
#define IDS_TONE_FILE_NOT_FOUND             33068  // "File not found\nFile path : ..."
#define IDS_CH_COUNT_ERROR                  33069  // "CH Count Error! Reduce total ..."
#define IDS_OVER_MAX_CH                     33070  // "Over Max CH ! ..."
#define IDS_CANNOT_OPEN_FILE                33074  // "Cannot Open File!"
#define IDS_CH_COUNT_ERASE_NOT_USED         33075  // "CH Count Error! ... erase CH count about "Not Used" Group ...?"
#define IDS_PRODUCT_TYPE_ERROR              33203  // "Product Type Error !"
#define IDS_WANT_TO_SAVE_CHANGES            102  // "Do you want to save changes ?"
#define IDS_ERROR                           107  // "Error"
#define IDS_OUT_OF_FREQUENCY_RANGE          109  // "Out of Frequency Range!"
#define IDS_PROBLEM_WRITING_TO_FILE         110  // "Problem writing to file.\nFile Name = "
#define IDS_CAUTION                         111  // "Caution"
#define IDS_BAUD_RATE_NOT_RECOMMENDED       112  // "This baud rate is not recommended. ..."
#define IDS_SELECT_DOWNLOAD_CAUTION         121  // "This select download feature is NOT necessarily ..."
#define IDS_FIRMWARE_IS_OLDER               123  // "This radio's firmware is older. ..."
#define IDS_INTERFACE_NOT_SUPPORTED         179  // "Selected inteface is not supported."
#define IDS_POSSIBLE_GARBLE                 33302  // "There is a possibility of the garble. ..."
#define IDS_INPUT_ID_1_TO_250               33303  // "Input the ID between 1 to 250"
#define IDS_NO_DEFAULT_FILE                 33304  // "There is no corresponding default file. ..."
#define IDS_NO_MAINTENANCE_NEEDED           33305  // "It doesn't need maintenance."
#define IDS_START_MAINTENANCE               33306  // "Could you start maintenance?"
#define IDS_SELECT_GROUP_CALL_CH            33310  // "On the Digital System, Select the CH that TX ID type ... "Group Call""
#define IDS_NO_CH                           33311  // "No CH!"
#define IDS_RESULT_CAPTION_ERROR            33690  // "Error"
#define IDS_RESULT_CAPTION_PROGRAM          33691  // "HS730"
#define IDS_RESULT_CAPTION_DOWNLOAD         33692  // "Download"
#define IDS_RESULT_CAPTION_RECOVERY         33693  // "Radio Data Recovery"
#define IDS_RESULT_CAPTION_ADJ_DEFAULT      33694  // "ADJ-Data Return to Default"
#define IDS_CANNOT_SAVE_FILE                33850  // "Cannot Save File!"
#define IDS_FONT_FILE_TOO_LARGE             33851  // "The font file is too large to convert. ..."
#define IDS_DATA_FILE_DAMAGED               33852  // "The data file is damaged: ..."
#define IDS_DEFAULT_FILE_NEVER_OVERWRITTEN  33853  // "A default data file is never overwritten. ..."
#define IDS_FIRMWARE_NOT_UPDATED            33854  // "The firmware was not updated.\n%s"
#define IDS_WRITER_NOT_STARTED              33855  // "The firmware writer ZU7 could not be started."
#define IDS_WRITER_GAVE_NO_REASON           33856  // "The firmware writer gave no reason."
#define IDS_AS_WRITTEN_BY_DOWNLOAD          33857  // "as written by Download"
#define IDS_DATA_HOLDS_DOWNLOAD             33858  // "The data now holds what Download left in the radio: ..."
#define IDS_DESTINATION_SET_BY_MAINTENANCE  33859  // "destination set by Maintenance"
#define IDS_MAINTENANCE_SET_DESTINATION     33860  // "Maintenance has set the radio's destination, ..."
#define IDS_CHANNELS_NOT_INSERTED           33950  // "%d channel(s) on the CH clipboard did not fit ..."
#define IDS_TAG_TOO_LONG                    33960  // "A TAG holds at most %d characters; ..."
#define IDS_PRINT_DATA_FAILED               33970  // "The data could not be prepared for printing. ..."
#define IDS_CANNOT_WRITE_FILE               33971  // "Cannot Write File!\n%s"
#define IDS_HELP_NOT_INSTALLED              33980  // "Help is not installed. ..."
#define IDS_SETTINGS_NOT_KEPT               33990  // "These settings are not saved in the data file ..."
#define IDS_SELECT_CONTACT_NOT_ALL_CALL     33991  // "You must select Contact List No. set something except "All Call" ..."
#define IDS_PROGRAM_TITLE                   57344  // "HS730"
#define IDS_NEXT_PREVIOUS_CH_KEYS           57356  // "F2 for Next CH   F5 for Previous CH"
#define IDS_BAND_WIDTH_DUPLICATED_PRECISION 61205  // "Decode band width are duplicated. ... or decode precision."
#define IDS_BAND_WIDTH_DUPLICATED_WIDTH     61206  // "Decode band width are duplicated. ... or decode band width."

// ZU7, the firmware writer (resources/zu7.rc).
#define IDS_ZU7_NOT_FOUND                   165  // "Not Found"
#define IDS_ZU7_FILE_COLUMN                 166  // "File"
#define IDS_ZU7_DATE_COLUMN                 167  // "Date"
#define IDS_ZU7_CHECK_SUM_LABEL             170  // "[CHECK SUM ]"
#define IDS_ZU7_FIRM_VERSION_LABEL          173  // "[FIRM VERSION ]"
#define IDS_ZU7_OTHER_1_LABEL               174  // "[Other 1 ]"
#define IDS_ZU7_OTHER_2_LABEL               175  // "[Other 2 ]"
#define IDS_ZU7_PRODUCT_NAME_LABEL          178  // "[PRODUCT NAME ]"
#define IDS_ZU7_VERSION                     180  // "Ver.%02X.%02X"
#define IDS_ZU7_VERSION_LINE                181  // "%s : %.15s > %.15s"
#define IDS_ZU7_NO_VERSION                  183  // "Ver.*.**.**"
#define IDS_ZU7_CAPTION                     190  // "ZU7"
#define IDS_ZU7_COMPLETE                    193  // "Complete"
#define IDS_ZU7_ERROR                       194  // "Error"
#define IDS_ZU7_DOWNLOAD                    199  // "Download"
#define IDS_ZU7_SELECT_FOLDER               200  // "Please select the ZU7 file folder."
#define IDS_ZU7_FINISH_QUESTION             207  // "Are you sure you want to finish this program?"
#define IDS_ZU7_ALL_WRITTEN                 209  // "All data writing are completed."
#define IDS_ZU7_DOWNLOADING                 212  // "Now, Downloading... Please Wait."
#define IDS_ZU7_CANNOT_OPEN_FILE            220  // "The file cannot be opened."
#define IDS_ZU7_BAD_FILE_FORMAT             221  // "It found a mistake by the internal format of ..."
#define IDS_ZU7_PORT_OPEN_ERROR             222  // "Error : 01 Comm Port Open Error"
#define IDS_ZU7_PRODUCT_ERROR               225  // "Error : 04 Product Error."
#define IDS_ZU7_TIMEOUT_ERROR_1             226  // "Error : 05 Timeout Error 1. Retry to write th..."
#define IDS_ZU7_FLASH_WRITING_ERROR_1       229  // "Error : 07 Flash Writing Error 1. Retry to wr..."
#define IDS_ZU7_TIME_OUT_ERROR              233  // "Error : 10 Time out error. Retry to write the..."
#define IDS_ZU7_BOOT_WRITER_NOT_FOUND       236  // "Boot Program Writer is not found."
#define IDS_ZU7_BOOT_ERASE                  240  // "BOOT(Erase)"
#define IDS_ZU7_BOOT_WRITE                  241  // "BOOT(Write)"
#define IDS_ZU7_MODE_CHANGE                 242  // "Mode Change"
#define IDS_ZU7_VERSION_CHECK               247  // "Version Check"
#define IDS_ZU7_WRITING_NOW                 249  // "Writing now"
#define IDS_ZU7_FONT_DATA                   251  // "Font Data"
#define IDS_ZU7_FILE_INFORMATION_DATA       253  // "File Infomation Data"
#define IDS_ZU7_WRITING_ERROR               255  // "Writing Error, try again."
#define IDS_ZU7_WRITING_ERROR_2             256  // "Writing Error, try again."
