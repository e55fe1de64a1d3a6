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
// The channel grid's column groups without a menu item of their own.
#define ID_MAIN_ITEM_TAG                    33406  // TAG
#define ID_MAIN_ITEM_COMP                   33428  // COMP
#define ID_MAIN_ITEM_ANNOUNCE               33430  // Announce
#define ID_MAIN_ITEM_CLOCK_SHIFT            33431  // Clock Shift and INT AF Shift
#define ID_MAIN_ITEM_DSUB_AF_OUT            33437  // D-SUB AF OUT
#define ID_MAIN_ITEM_SEL_CALL               33444  // Sel Call
#define ID_MAIN_ITEM_ENCR_CODE              33445  // ENCR Code
// The column groups of a list pane are the commands from ID_MAIN_ITEM_FIRST
// on: the n-th group of a pane is ID_MAIN_ITEM_FIRST + n, whatever the pane
// calls it (the LTR grids give the same commands their own columns).
#define ID_MAIN_ITEM_FIRST                  33403  // the first column group (P2 in the channel grid)
#define ID_MAIN_ITEM_LAST                   33445  // the last column group (ENCR Code in the channel grid)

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
#define IDC_FRONT_PANEL_PAGE2_COLOR_LABEL       1273  // "Color"
#define IDC_FRONT_PANEL_PAGE2_PATTERN_LABEL     1274  // "Pattern"
#define IDC_FRONT_PANEL_PAGE2_COLOR2_LABEL      1275  // "Color"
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

// The grids of the list screens and panes; a floating screen numbers its
// second and third list on from the first.
#define IDC_GRID                                1013
#define IDC_GRID2                               1014
#define IDC_GRID3                               1015

// 5-Tone Common, the setup combo each of its pages carries (IDD_5_TONE_COMMON_PAGE1
// to IDD_5_TONE_COMMON_PAGE3).
#define IDC_5_TONE_COMMON_SETUP_LABEL           2001  // "5-Tone Setup"
#define IDC_5_TONE_COMMON_SETUP                 2101  // "5-Tone Setup"

// DTMF ANI (IDD_DTMF_ANI).
#define IDC_DTMF_ANI_TRANSMIT_LABEL             2002  // "DTMF ANI Transmit"
#define IDC_DTMF_ANI_TRANSMIT                   2102  // "DTMF ANI Transmit"
#define IDC_DTMF_ANI_DELAY_TIME_LABEL           2006  // "DTMF ANI Delay Time"
#define IDC_DTMF_ANI_DELAY_TIME                 2106  // "DTMF ANI Delay Time"
#define IDC_DTMF_ANI_SPEED_LABEL                2007  // "DTMF ANI Speed"
#define IDC_DTMF_ANI_SPEED                      2107  // "DTMF ANI Speed"
#define IDC_DTMF_ANI_CODE_LABEL                 2008  // "DTMF ANI Code"
#define IDC_DTMF_ANI_CODE                       2301  // "DTMF ANI Code"
#define IDC_DTMF_ANI_ID_RECORD_LABEL            2009  // "DTMF ID Record"
#define IDC_DTMF_ANI_ID_RECORD                  2109  // "DTMF ID Record"
#define IDC_DTMF_ANI_TYPE_LABEL                 2001  // "DTMF ANI Type"
#define IDC_DTMF_ANI_TYPE                       2101  // "DTMF ANI Type"

// DTMF Dialing (IDD_DTMF_DIALING).
#define IDC_DTMF_DIALING_KEYPAD_LABEL           2001  // "DTMF Keypad"
#define IDC_DTMF_DIALING_KEYPAD                 2101  // "DTMF Keypad"
#define IDC_DTMF_DIALING_SIDE_TONE_MONITOR_LABEL 2002  // "DTMF Side Tone Monitor"
#define IDC_DTMF_DIALING_SIDE_TONE_MONITOR      2102  // "DTMF Side Tone Monitor"
#define IDC_DTMF_DIALING_PAUSE_CODE_LABEL       2003  // "DTMF Pause Code"
#define IDC_DTMF_DIALING_PAUSE_CODE             2103  // "DTMF Pause Code"
#define IDC_DTMF_DIALING_PAUSE_TIME_LABEL       2004  // "DTMF Pause Time"
#define IDC_DTMF_DIALING_PAUSE_TIME             2104  // "DTMF Pause Time"
#define IDC_DTMF_DIALING_DELAY_TIME_LABEL       2006  // "DTMF Delay Time"
#define IDC_DTMF_DIALING_DELAY_TIME             2106  // "DTMF Delay Time"
#define IDC_DTMF_DIALING_SPEED_LABEL            2007  // "DTMF Speed"
#define IDC_DTMF_DIALING_SPEED                  2107  // "DTMF Speed"
#define IDC_DTMF_DIALING_SPLIT_CODE_LABEL       2020  // "DTMF Split Code"
#define IDC_DTMF_DIALING_SPLIT_CODE             2120  // "DTMF Split Code"
#define IDC_DTMF_DIALING_CODE_HEADING           1074  // "Code"
#define IDC_DTMF_DIALING_TAG_HEADING            1075  // "TAG"
#define IDC_DTMF_DIALING_CODE_1_LABEL           2008  // "DTMF Code"
#define IDC_DTMF_DIALING_CODE_1                 2308  // "DTMF Code"
#define IDC_DTMF_DIALING_TAG_1                  2318  // "TAG"
#define IDC_DTMF_DIALING_CODE_2_LABEL           2009  // "DTMF Code 2"
#define IDC_DTMF_DIALING_CODE_2                 2309  // "DTMF Code 2"
#define IDC_DTMF_DIALING_TAG_2                  2319  // "TAG"
#define IDC_DTMF_DIALING_CODE_3_LABEL           2010  // "DTMF Code 3"
#define IDC_DTMF_DIALING_CODE_3                 2310  // "DTMF Code 3"
#define IDC_DTMF_DIALING_TAG_3                  2320  // "TAG"
#define IDC_DTMF_DIALING_CODE_4_LABEL           2011  // "DTMF Code 4"
#define IDC_DTMF_DIALING_CODE_4                 2311  // "DTMF Code 4"
#define IDC_DTMF_DIALING_TAG_4                  2321  // "TAG"
#define IDC_DTMF_DIALING_CODE_5_LABEL           2012  // "DTMF Code 5"
#define IDC_DTMF_DIALING_CODE_5                 2312  // "DTMF Code 5"
#define IDC_DTMF_DIALING_TAG_5                  2322  // "TAG"
#define IDC_DTMF_DIALING_CODE_6_LABEL           2013  // "DTMF Code 6"
#define IDC_DTMF_DIALING_CODE_6                 2313  // "DTMF Code 6"
#define IDC_DTMF_DIALING_TAG_6                  2323  // "TAG"
#define IDC_DTMF_DIALING_CODE_7_LABEL           2014  // "DTMF Code 7"
#define IDC_DTMF_DIALING_CODE_7                 2314  // "DTMF Code 7"
#define IDC_DTMF_DIALING_TAG_7                  2324  // "TAG"
#define IDC_DTMF_DIALING_CODE_8_LABEL           2015  // "DTMF Code 8"
#define IDC_DTMF_DIALING_CODE_8                 2315  // "DTMF Code 8"
#define IDC_DTMF_DIALING_TAG_8                  2325  // "TAG"
#define IDC_DTMF_DIALING_CODE_9_LABEL           2016  // "DTMF Code 9"
#define IDC_DTMF_DIALING_CODE_9                 2316  // "DTMF Code 9"
#define IDC_DTMF_DIALING_TAG_9                  2326  // "TAG"
#define IDC_DTMF_DIALING_CODE_10_LABEL          2017  // "DTMF Code 10"
#define IDC_DTMF_DIALING_CODE_10                2317  // "DTMF Code 10"
#define IDC_DTMF_DIALING_TAG_10                 2327  // "TAG"

// DTMF Page (IDD_DTMF_PAGE).
#define IDC_DTMF_PAGE_DECODE_ALERT_TYPE_LABEL   2003  // "Decode Alert Type"
#define IDC_DTMF_PAGE_DECODE_ALERT_TYPE         2103  // "Decode Alert Type"
#define IDC_DTMF_PAGE_ANI_TYPE_LABEL            1283  // "DTMF ANI Type"
#define IDC_DTMF_PAGE_ANI_TYPE                  2135  // "DTMF ANI Type"
#define IDC_DTMF_PAGE_DECODE_ALERT_REPEAT_TIME_LABEL 2005  // "Decode Alert Repeat Time"
#define IDC_DTMF_PAGE_DECODE_ALERT_REPEAT_TIME  2105  // "Decode Alert Repeat Time"
#define IDC_DTMF_PAGE_ANSWER_BACK_LABEL         2007  // "Answer Back"
#define IDC_DTMF_PAGE_ANSWER_BACK               2107  // "Answer Back"
#define IDC_DTMF_PAGE_AUTO_RESET_BEEP_LABEL     2008  // "DTMF Auto Reset Beep"
#define IDC_DTMF_PAGE_AUTO_RESET_BEEP           2108  // "DTMF Auto Reset Beep"
#define IDC_DTMF_PAGE_AUTO_RESET_TIME_LABEL     2009  // "DTMF Auto Reset Time"
#define IDC_DTMF_PAGE_AUTO_RESET_TIME           2109  // "DTMF Auto Reset Time"
#define IDC_DTMF_PAGE_REVIVE_CODE_LABEL         2011  // "DTMF Revive Code"
#define IDC_DTMF_PAGE_REVIVE_CODE               2111  // "DTMF Revive Code"
#define IDC_DTMF_PAGE_SEPARATE_CODE_LABEL       2012  // "DTMF Separate Code"
#define IDC_DTMF_PAGE_SEPARATE_CODE             2112  // "DTMF Separate Code"
#define IDC_DTMF_PAGE_GROUP_CODE_LABEL          2013  // "DTMF Group Code"
#define IDC_DTMF_PAGE_GROUP_CODE                2113  // "DTMF Group Code"
#define IDC_DTMF_PAGE_RESET_CODE_LABEL          2014  // "DTMF Reset Code"
#define IDC_DTMF_PAGE_RESET_CODE                2114  // "DTMF Reset Code"
#define IDC_DTMF_PAGE_CODE_HEADING              3202  // "Code"
#define IDC_DTMF_PAGE_TYPE_HEADING              3203  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_HEADING     3204  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_1_LABEL              2015  // "Page Code 1"
#define IDC_DTMF_PAGE_CODE_1                    2301  // "Page Code 1"
#define IDC_DTMF_PAGE_TYPE_1                    2115  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_1           2125  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_2_LABEL              2016  // "Page Code 2"
#define IDC_DTMF_PAGE_CODE_2                    2302  // "Page Code 2"
#define IDC_DTMF_PAGE_TYPE_2                    2116  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_2           2126  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_3_LABEL              2017  // "Page Code 3"
#define IDC_DTMF_PAGE_CODE_3                    2303  // "Page Code 3"
#define IDC_DTMF_PAGE_TYPE_3                    2117  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_3           2127  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_4_LABEL              2018  // "Page Code 4"
#define IDC_DTMF_PAGE_CODE_4                    2304  // "Page Code 4"
#define IDC_DTMF_PAGE_TYPE_4                    2118  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_4           2128  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_5_LABEL              2019  // "Page Code 5"
#define IDC_DTMF_PAGE_CODE_5                    2305  // "Page Code 5"
#define IDC_DTMF_PAGE_TYPE_5                    2119  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_5           2129  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_6_LABEL              2020  // "Page Code 6"
#define IDC_DTMF_PAGE_CODE_6                    2306  // "Page Code 6"
#define IDC_DTMF_PAGE_TYPE_6                    2120  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_6           2130  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_7_LABEL              2021  // "Page Code 7"
#define IDC_DTMF_PAGE_CODE_7                    2307  // "Page Code 7"
#define IDC_DTMF_PAGE_TYPE_7                    2121  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_7           2131  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_8_LABEL              2022  // "Page Code 8"
#define IDC_DTMF_PAGE_CODE_8                    2308  // "Page Code 8"
#define IDC_DTMF_PAGE_TYPE_8                    2122  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_8           2132  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_9_LABEL              2023  // "Page Code 9"
#define IDC_DTMF_PAGE_CODE_9                    2309  // "Page Code 9"
#define IDC_DTMF_PAGE_TYPE_9                    2123  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_9           2133  // "Decode Action"
#define IDC_DTMF_PAGE_CODE_10_LABEL             2024  // "Page Code 10"
#define IDC_DTMF_PAGE_CODE_10                   2310  // "Page Code 10"
#define IDC_DTMF_PAGE_TYPE_10                   2124  // "Type"
#define IDC_DTMF_PAGE_DECODE_ACTION_10          2134  // "Decode Action"
#define IDC_DTMF_PAGE_DECODE_LED_LABEL          2001  // "Page Decode LED"
#define IDC_DTMF_PAGE_DECODE_LED                2101  // "Page Decode LED"
#define IDC_DTMF_PAGE_DECODE_LED_COLOR_LABEL    2002  // "Decode LED Color"
#define IDC_DTMF_PAGE_DECODE_LED_COLOR          2102  // "Decode LED Color"
#define IDC_DTMF_PAGE_DECODE_ALERT_MODE_LABEL   2004  // "Decode Alert Mode"
#define IDC_DTMF_PAGE_DECODE_ALERT_MODE         2104  // "Decode Alert Mode"
#define IDC_DTMF_PAGE_BEEP_TONE_TYPE_LABEL      2006  // "Beep Tone Type"
#define IDC_DTMF_PAGE_BEEP_TONE_TYPE            2106  // "Beep Tone Type"
#define IDC_DTMF_PAGE_REVIVE_CODE_TYPE_LABEL    2010  // "DTMF Revive Code Type"
#define IDC_DTMF_PAGE_REVIVE_CODE_TYPE          2110  // "DTMF Revive Code Type"

// 2-Tone Setting (IDD_2_TONE_SETTING).
#define IDC_2_TONE_SETTING_DECODE_PRECISION_LABEL 2001  // "2-Tone Decode Precision"
#define IDC_2_TONE_SETTING_DECODE_PRECISION     2101  // "2-Tone Decode Precision"
#define IDC_2_TONE_SETTING_LEAD_IN_DELAY_LABEL  2004  // "Lead-in Delay"
#define IDC_2_TONE_SETTING_LEAD_IN_DELAY        2301  // "Lead-in Delay"
#define IDC_2_TONE_SETTING_LEAD_IN_DELAY_UNIT   3104  // "msec"
#define IDC_2_TONE_SETTING_LEAD_OUT_DELAY_LABEL 2005  // "Lead-out Delay"
#define IDC_2_TONE_SETTING_LEAD_OUT_DELAY       2302  // "Lead-out Delay"
#define IDC_2_TONE_SETTING_LEAD_OUT_DELAY_UNIT  3105  // "msec"
#define IDC_2_TONE_SETTING_BEEP_REPEAT_INTERVAL_TIME_LABEL 2007  // "Beep Repeat Interval Time"
#define IDC_2_TONE_SETTING_BEEP_REPEAT_INTERVAL_TIME 2107  // "Beep Repeat Interval Time"
#define IDC_2_TONE_SETTING_CALL_BEEP_LEVEL_LABEL 2008  // "Call Beep Level"
#define IDC_2_TONE_SETTING_CALL_BEEP_LEVEL      2108  // "Call Beep Level"
#define IDC_2_TONE_SETTING_CALL_KEY_CODE_BOX    3205  // "Call Key Code"
#define IDC_2_TONE_SETTING_CALL1_KEY_CALL_CODE_LABEL 2009  // "Call1 Key Call Code"
#define IDC_2_TONE_SETTING_CALL1_KEY_CALL_CODE  2109  // "Call1 Key Call Code"
#define IDC_2_TONE_SETTING_CALL2_KEY_CALL_CODE_LABEL 2010  // "Call2 Key Call Code"
#define IDC_2_TONE_SETTING_CALL2_KEY_CALL_CODE  2110  // "Call2 Key Call Code"
#define IDC_2_TONE_SETTING_CALL3_KEY_CALL_CODE_LABEL 2011  // "Call3 Key Call Code"
#define IDC_2_TONE_SETTING_CALL3_KEY_CALL_CODE  2111  // "Call3 Key Call Code"
#define IDC_2_TONE_SETTING_TONE_TABLE_BOX       3202  // "2-Tone Table"
#define IDC_2_TONE_SETTING_TONE_HEADING         3203  // "Tone"
#define IDC_2_TONE_SETTING_FREQUENCY_HEADING    3204  // "Frequency (Hz)"
#define IDC_2_TONE_SETTING_TONE_0_LABEL         2014  // "0"
#define IDC_2_TONE_SETTING_TONE_0               2303  // "0"
#define IDC_2_TONE_SETTING_TONE_1_LABEL         2015  // "1"
#define IDC_2_TONE_SETTING_TONE_1               2304  // "1"
#define IDC_2_TONE_SETTING_TONE_2_LABEL         2016  // "2"
#define IDC_2_TONE_SETTING_TONE_2               2305  // "2"
#define IDC_2_TONE_SETTING_TONE_3_LABEL         2017  // "3"
#define IDC_2_TONE_SETTING_TONE_3               2306  // "3"
#define IDC_2_TONE_SETTING_TONE_4_LABEL         2018  // "4"
#define IDC_2_TONE_SETTING_TONE_4               2307  // "4"
#define IDC_2_TONE_SETTING_TONE_5_LABEL         2019  // "5"
#define IDC_2_TONE_SETTING_TONE_5               2308  // "5"
#define IDC_2_TONE_SETTING_TONE_6_LABEL         2020  // "6"
#define IDC_2_TONE_SETTING_TONE_6               2309  // "6"
#define IDC_2_TONE_SETTING_TONE_7_LABEL         2021  // "7"
#define IDC_2_TONE_SETTING_TONE_7               2310  // "7"
#define IDC_2_TONE_SETTING_TONE_8_LABEL         2022  // "8"
#define IDC_2_TONE_SETTING_TONE_8               2311  // "8"
#define IDC_2_TONE_SETTING_TONE_9_LABEL         2023  // "9"
#define IDC_2_TONE_SETTING_TONE_9               2312  // "9"
#define IDC_2_TONE_SETTING_TONE_A_LABEL         2024  // "A"
#define IDC_2_TONE_SETTING_TONE_A               2313  // "A"
#define IDC_2_TONE_SETTING_TONE_B_LABEL         2025  // "B"
#define IDC_2_TONE_SETTING_TONE_B               2314  // "B"
#define IDC_2_TONE_SETTING_TONE_C_LABEL         2026  // "C"
#define IDC_2_TONE_SETTING_TONE_C               2315  // "C"
#define IDC_2_TONE_SETTING_TONE_D_LABEL         2027  // "D"
#define IDC_2_TONE_SETTING_TONE_D               2316  // "D"
#define IDC_2_TONE_SETTING_TONE_E_LABEL         2028  // "E"
#define IDC_2_TONE_SETTING_TONE_E               2317  // "E"
#define IDC_2_TONE_SETTING_TONE_F_LABEL         2029  // "F"
#define IDC_2_TONE_SETTING_TONE_F               2318  // "F"
#define IDC_2_TONE_SETTING_GROUP_TONE_LABEL     2002  // "Group Tone"
#define IDC_2_TONE_SETTING_GROUP_TONE           2102  // "Group Tone"
#define IDC_2_TONE_SETTING_GROUP_TONE_CODE_LABEL 2003  // "Group Tone Code"
#define IDC_2_TONE_SETTING_GROUP_TONE_CODE      2103  // "Group Tone Code"
#define IDC_2_TONE_SETTING_BEEP_REPEAT_LABEL    2006  // "Beep Repeat"
#define IDC_2_TONE_SETTING_BEEP_REPEAT          2106  // "Beep Repeat"
#define IDC_2_TONE_SETTING_CALL4_KEY_CALL_CODE_LABEL 2012  // "Call4 Key Call Code"
#define IDC_2_TONE_SETTING_CALL4_KEY_CALL_CODE  2112  // "Call4 Key Call Code"
#define IDC_2_TONE_SETTING_CALL5_KEY_CALL_CODE_LABEL 2013  // "Call5 Key Call Code"
#define IDC_2_TONE_SETTING_CALL5_KEY_CALL_CODE  2113  // "Call5 Key Call Code"

// SubAudio, the 2-tone code list (IDD_2_TONE_POPUP).
#define IDC_2_TONE_POPUP_LIST                   1153

// Telvex ANI, its page (IDD_TELVEX_ANI_PAGE1).
#define IDC_TELVEX_ANI_PAGE1_FRAME_BIT_TYPE_LABEL 2002  // "Frame Bit Type"
#define IDC_TELVEX_ANI_PAGE1_FRAME_BIT_TYPE     2101  // "Frame Bit Type"
#define IDC_TELVEX_ANI_PAGE1_FLEET_LABEL        2004  // "Fleet"
#define IDC_TELVEX_ANI_PAGE1_FLEET              2302  // "Fleet"
#define IDC_TELVEX_ANI_PAGE1_ID_LABEL           2001  // "ID"
#define IDC_TELVEX_ANI_PAGE1_ID                 2301  // "ID"
#define IDC_TELVEX_ANI_PAGE1_TRANS_LABEL        2003  // "ANI Trans"
#define IDC_TELVEX_ANI_PAGE1_TRANS              2102  // "ANI Trans"
#define IDC_TELVEX_ANI_PAGE1_PTT_SIDETONE_LABEL 2006  // "PTT Sidetone"
#define IDC_TELVEX_ANI_PAGE1_PTT_SIDETONE       2103  // "PTT Sidetone"
#define IDC_TELVEX_ANI_PAGE1_LEAD_IN_DELAY_TIME_LABEL 2005  // "Lead in Delay Time"
#define IDC_TELVEX_ANI_PAGE1_LEAD_IN_DELAY_TIME 2303  // "Lead in Delay Time"
#define IDC_TELVEX_ANI_PAGE1_LEAD_IN_DELAY_TIME_UNIT 3104  // "msec"

// 5-Tone Common, page 1 (IDD_5_TONE_COMMON_PAGE1).
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_LABEL 2003  // "Compare Digit"
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_1 2209  // "1"
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_2 2210  // "2"
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_3 2211  // "3"
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_4 2212  // "4"
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_5 2213  // "5"
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_6 2214  // "6"
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_7 2215  // "7"
#define IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_8 2216  // "8"
#define IDC_5_TONE_COMMON_PAGE1_BEEP_REPEAT_INTERVAL_LABEL 2005  // "Beep Repeat Interval"
#define IDC_5_TONE_COMMON_PAGE1_BEEP_REPEAT_INTERVAL 2105  // "Beep Repeat Interval"
#define IDC_5_TONE_COMMON_PAGE1_CALL_BEEP_LEVEL_LABEL 2006  // "Call Beep Level"
#define IDC_5_TONE_COMMON_PAGE1_CALL_BEEP_LEVEL 2106  // "Call Beep Level"
#define IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_1_LABEL 2014  // "5-Tone Decode Precision(User 1)"
#define IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_1 2111  // "5-Tone Decode Precision(User 1)"
#define IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_2_LABEL 2010  // "5-Tone Decode Precision(User 2)"
#define IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_2 2110  // "5-Tone Decode Precision(User 2)"
#define IDC_5_TONE_COMMON_PAGE1_ID_RECORD_LABEL 2011  // "5-Tone ID Record"
#define IDC_5_TONE_COMMON_PAGE1_ID_RECORD       2113  // "5-Tone ID Record"
#define IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME_LABEL 2013  // "Status Gap Time"
#define IDC_5_TONE_COMMON_PAGE1_STATUS_GAP_TIME 2114  // "Status Gap Time"
#define IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP_LABEL 2015  // "ACC Backup"
#define IDC_5_TONE_COMMON_PAGE1_ACC_BACKUP      2115  // "ACC Backup"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_LABEL 2002  // "Display Digit"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_1 2201  // "1"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_2 2202  // "2"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_3 2203  // "3"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_4 2204  // "4"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_5 2205  // "5"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_6 2206  // "6"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_7 2207  // "7"
#define IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_8 2208  // "8"
#define IDC_5_TONE_COMMON_PAGE1_ACC_DEFAULT_BOX 3202  // "ACC Default"
#define IDC_5_TONE_COMMON_PAGE1_PORT_1          2217  // "Port 1"
#define IDC_5_TONE_COMMON_PAGE1_PORT_2          2218  // "Port 2"
#define IDC_5_TONE_COMMON_PAGE1_PORT_3          2219  // "Port 3"
#define IDC_5_TONE_COMMON_PAGE1_PORT_4          2220  // "Port 4"
#define IDC_5_TONE_COMMON_PAGE1_TP40_BOX        3203  // "TP40"
#define IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE_LABEL 2012  // "1st Lead In Tone"
#define IDC_5_TONE_COMMON_PAGE1_1ST_LEAD_IN_TONE 2112  // "1st Lead In Tone"
#define IDC_5_TONE_COMMON_PAGE1_LEAD_IN_TONE_GAP_TIME_LABEL 2016  // "Lead In Tone Gap Time"
#define IDC_5_TONE_COMMON_PAGE1_LEAD_IN_TONE_GAP_TIME 2116  // "Lead In Tone Gap Time"
#define IDC_5_TONE_COMMON_PAGE1_AUTO_RESET_TIME_LABEL 2009  // "Auto Reset Time"
#define IDC_5_TONE_COMMON_PAGE1_AUTO_RESET_TIME 2109  // "Auto Reset Time"

// 5-Tone Common, page 2 (IDD_5_TONE_COMMON_PAGE2).
#define IDC_5_TONE_COMMON_PAGE2_AUTO_TX_TIME_LABEL 2002  // "Auto TX Time"
#define IDC_5_TONE_COMMON_PAGE2_AUTO_TX_TIME    2102  // "Auto TX Time"
#define IDC_5_TONE_COMMON_PAGE2_LEAD_IN_DELAY_LABEL 2003  // "Lead In Delay"
#define IDC_5_TONE_COMMON_PAGE2_LEAD_IN_DELAY   2103  // "Lead In Delay"
#define IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST_LABEL 2004  // "Extend 1st"
#define IDC_5_TONE_COMMON_PAGE2_EXTEND_1ST      2104  // "Extend 1st"
#define IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP_LABEL 2005  // "2nd Last Gap"
#define IDC_5_TONE_COMMON_PAGE2_2ND_LAST_GAP    2105  // "2nd Last Gap"
#define IDC_5_TONE_COMMON_PAGE2_LAST_GAP_LABEL  2006  // "Last Gap"
#define IDC_5_TONE_COMMON_PAGE2_LAST_GAP        2106  // "Last Gap"
#define IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY_LABEL 2007  // "Lead Out Delay"
#define IDC_5_TONE_COMMON_PAGE2_LEAD_OUT_DELAY  2107  // "Lead Out Delay"
#define IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME_LABEL 2008  // "ACK Decode Time"
#define IDC_5_TONE_COMMON_PAGE2_ACK_DECODE_TIME 2108  // "ACK Decode Time"
#define IDC_5_TONE_COMMON_PAGE2_TRANSPOND_ACK_RE_TRY_LABEL 2009  // "Transpond ACK Re-Try"
#define IDC_5_TONE_COMMON_PAGE2_TRANSPOND_ACK_RE_TRY 2109  // "Transpond ACK Re-Try"
#define IDC_5_TONE_COMMON_PAGE2_PTT_CALL_LABEL  2010  // "PTT Call"
#define IDC_5_TONE_COMMON_PAGE2_PTT_CALL        2110  // "PTT Call"
#define IDC_5_TONE_COMMON_PAGE2_CALL_KEY_CODE_BOX 3202  // "Call Key Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE_LABEL 2011  // "Call 1 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_1_ENCODE_CODE 2111  // "Call 1 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_2_ENCODE_CODE_LABEL 2012  // "Call 2 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_2_ENCODE_CODE 2112  // "Call 2 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_3_ENCODE_CODE_LABEL 2013  // "Call 3 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_3_ENCODE_CODE 2113  // "Call 3 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_4_ENCODE_CODE_LABEL 2014  // "Call 4 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_4_ENCODE_CODE 2114  // "Call 4 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_5_ENCODE_CODE_LABEL 2015  // "Call 5 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_CALL_5_ENCODE_CODE 2115  // "Call 5 Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_EMERGENCY_ENCODE_CODE_LABEL 2016  // "Emergency Encode Code"
#define IDC_5_TONE_COMMON_PAGE2_EMERGENCY_ENCODE_CODE 2116  // "Emergency Encode Code"

// 5-Tone Common, page 3 (IDD_5_TONE_COMMON_PAGE3).
#define IDC_5_TONE_COMMON_PAGE3_SIDE_TONE_BOX   3202  // "Side Tone"
#define IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE_LABEL 2005  // "Emergency Side Tone"
#define IDC_5_TONE_COMMON_PAGE3_EMERGENCY_SIDE_TONE 2105  // "Emergency Side Tone"
#define IDC_5_TONE_COMMON_PAGE3_CALL_SIDE_TONE_LABEL 2006  // "Call Side Tone"
#define IDC_5_TONE_COMMON_PAGE3_CALL_SIDE_TONE  2106  // "Call Side Tone"
#define IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE_LABEL 2007  // "ANI Side Tone"
#define IDC_5_TONE_COMMON_PAGE3_ANI_SIDE_TONE   2107  // "ANI Side Tone"
#define IDC_5_TONE_COMMON_PAGE3_MINIMUM_DECODE_DIGIT_LABEL 2008  // "Minimum Decode Digit"
#define IDC_5_TONE_COMMON_PAGE3_MINIMUM_DECODE_DIGIT 2108  // "Minimum Decode Digit"
#define IDC_5_TONE_COMMON_PAGE3_SIGNALING_MONITOR_MODE_LABEL 2009  // "Signaling Monitor Mode"
#define IDC_5_TONE_COMMON_PAGE3_SIGNALING_MONITOR_MODE 2109  // "Signaling Monitor Mode"
#define IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE_LABEL 2010  // "Repeat Tone"
#define IDC_5_TONE_COMMON_PAGE3_REPEAT_TONE     2110  // "Repeat Tone"
#define IDC_5_TONE_COMMON_PAGE3_GROUP_TONE_LABEL 2011  // "Group Tone"
#define IDC_5_TONE_COMMON_PAGE3_GROUP_TONE      2111  // "Group Tone"
#define IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE_LABEL 2012  // "Last Gap Tone"
#define IDC_5_TONE_COMMON_PAGE3_LAST_GAP_TONE   2112  // "Last Gap Tone"
#define IDC_5_TONE_COMMON_PAGE3_ANI_LOCKOUT_PERIOD_TIME_LABEL 2014  // "ANI Lockout Period Time"
#define IDC_5_TONE_COMMON_PAGE3_ANI_LOCKOUT_PERIOD_TIME 2114  // "ANI Lockout Period Time"
#define IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME_LABEL 2015  // "Transpond Delay Time"
#define IDC_5_TONE_COMMON_PAGE3_TRANSPOND_DELAY_TIME 2115  // "Transpond Delay Time"
#define IDC_5_TONE_COMMON_PAGE3_CLEAR_TO_TRANSPOND_TIME_LABEL 2016  // "Clear to Transpond Time"
#define IDC_5_TONE_COMMON_PAGE3_CLEAR_TO_TRANSPOND_TIME 2117  // "Clear to Transpond Time"
#define IDC_5_TONE_COMMON_PAGE3_PERIODIC_ANI_TIME_LABEL 2013  // "Periodic ANI Time"
#define IDC_5_TONE_COMMON_PAGE3_PERIODIC_ANI_TIME 2113  // "Periodic ANI Time"
#define IDC_5_TONE_COMMON_PAGE3_TAG_DISPLAY     2202  // "TAG Display"
#define IDC_5_TONE_COMMON_PAGE3_ANI_DISPLAY     2203  // "ANI Display"
#define IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE_LABEL 2004  // "5-Tone Signal Mute"
#define IDC_5_TONE_COMMON_PAGE3_SIGNAL_MUTE     2104  // "5-Tone Signal Mute"

// 5-Tone Status, its page (IDD_5_TONE_STATUS_PAGE1).
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_HEADING  3202  // "No."
#define IDC_5_TONE_STATUS_PAGE1_TAG_HEADING     3203  // "TAG"
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_HEADING_2 3204  // "No."
#define IDC_5_TONE_STATUS_PAGE1_TAG_HEADING_2   3205  // "TAG"
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_1        2001
#define IDC_5_TONE_STATUS_PAGE1_TAG_1           2301
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_2        2002
#define IDC_5_TONE_STATUS_PAGE1_TAG_2           2302
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_3        2003
#define IDC_5_TONE_STATUS_PAGE1_TAG_3           2303
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_4        2004
#define IDC_5_TONE_STATUS_PAGE1_TAG_4           2304
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_5        2005
#define IDC_5_TONE_STATUS_PAGE1_TAG_5           2305
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_6        2006
#define IDC_5_TONE_STATUS_PAGE1_TAG_6           2306
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_7        2007
#define IDC_5_TONE_STATUS_PAGE1_TAG_7           2307
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_8        2008
#define IDC_5_TONE_STATUS_PAGE1_TAG_8           2308
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_9        2009
#define IDC_5_TONE_STATUS_PAGE1_TAG_9           2309
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_10       2010
#define IDC_5_TONE_STATUS_PAGE1_TAG_10          2310
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_11       2011
#define IDC_5_TONE_STATUS_PAGE1_TAG_11          2311
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_12       2012
#define IDC_5_TONE_STATUS_PAGE1_TAG_12          2312
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_13       2013
#define IDC_5_TONE_STATUS_PAGE1_TAG_13          2313
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_14       2014
#define IDC_5_TONE_STATUS_PAGE1_TAG_14          2314
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_15       2015
#define IDC_5_TONE_STATUS_PAGE1_TAG_15          2315
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_16       2016
#define IDC_5_TONE_STATUS_PAGE1_TAG_16          2316
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_17       2017
#define IDC_5_TONE_STATUS_PAGE1_TAG_17          2317
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_18       2018
#define IDC_5_TONE_STATUS_PAGE1_TAG_18          2318
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_19       2019
#define IDC_5_TONE_STATUS_PAGE1_TAG_19          2319
#define IDC_5_TONE_STATUS_PAGE1_NUMBER_20       2020
#define IDC_5_TONE_STATUS_PAGE1_TAG_20          2320

// SDL1200 Common, page 1 (IDD_SDL1200_SYS_PAGE1).
#define IDC_SDL1200_SYS_PAGE1_PRIMARY_ID_LABEL  2001  // "Primary ID"
#define IDC_SDL1200_SYS_PAGE1_PRIMARY_ID        2301  // "Primary ID"
#define IDC_SDL1200_SYS_PAGE1_OVER_WRITE        2219  // "Over Write"
#define IDC_SDL1200_SYS_PAGE1_WILD_CARD         2201  // "Wild Card"
#define IDC_SDL1200_SYS_PAGE1_GROUP_ID_LABEL    2006  // "Group ID"
#define IDC_SDL1200_SYS_PAGE1_GROUP_ID          2302  // "Group ID"
#define IDC_SDL1200_SYS_PAGE1_ANI_TRANS_TYPE_LABEL 2014  // "ANI Trans Type"
#define IDC_SDL1200_SYS_PAGE1_ANI_TRANS_TYPE    2101  // "ANI Trans Type"
#define IDC_SDL1200_SYS_PAGE1_PTT_SIDE_TONE_LABEL 2009  // "PTT Side Tone"
#define IDC_SDL1200_SYS_PAGE1_PTT_SIDE_TONE     2102  // "PTT Side Tone"
#define IDC_SDL1200_SYS_PAGE1_COURTESY_TONE_LABEL 2025  // "Courtesy Tone"
#define IDC_SDL1200_SYS_PAGE1_COURTESY_TONE     2105  // "Courtesy Tone"
#define IDC_SDL1200_SYS_PAGE1_CALL_ALERT_MENU   2202  // "Call Alert Menu"
#define IDC_SDL1200_SYS_PAGE1_SEL_CALL_MENU     2203  // "Sel Call Menu"
#define IDC_SDL1200_SYS_PAGE1_RADIO_CHECK_MENU  2204  // "Radio Check Menu"
#define IDC_SDL1200_SYS_PAGE1_STUN_REVIVE_MENU  2217  // "Stun/Revive Menu"
#define IDC_SDL1200_SYS_PAGE1_BASIC_SEL_CALL    2205  // "Basic Sel Call"
#define IDC_SDL1200_SYS_PAGE1_REMOTE_MONITOR    2206  // "Remote Monitor"
#define IDC_SDL1200_SYS_PAGE1_EMG_REMOTE_MONITOR 2207  // "EMG Remote Monitor"
#define IDC_SDL1200_SYS_PAGE1_CTCSS_DCS_COMPLEMENT 2220  // "CTCSS/DCS Complement"
#define IDC_SDL1200_SYS_PAGE1_SUB_AUDIO_TRANSMIT 2210  // "Sub-Audio Transmit"
#define IDC_SDL1200_SYS_PAGE1_DISPLAY_DECODE_ID 2211  // "Display Decode ID"
#define IDC_SDL1200_SYS_PAGE1_RADIO_CHECK_DECODE 2212  // "Radio Check Decode"
#define IDC_SDL1200_SYS_PAGE1_EMERGENCY_DECODE  2213  // "Emergency Decode"
#define IDC_SDL1200_SYS_PAGE1_SEL_CALL_DECODE   2214  // "Sel Call Decode"
#define IDC_SDL1200_SYS_PAGE1_CALL_ALERT_DECODE_LABEL 2022  // "Call Alert Decode"
#define IDC_SDL1200_SYS_PAGE1_CALL_ALERT_DECODE 2103  // "Call Alert Decode"
#define IDC_SDL1200_SYS_PAGE1_RELEASE_ANI_DISP_LABEL 2024  // "Release ANI Disp"
#define IDC_SDL1200_SYS_PAGE1_RELEASE_ANI_DISP  2106  // "Release ANI Disp"
#define IDC_SDL1200_SYS_PAGE1_TRANSPOND_LED     2216  // "Transpond LED"
#define IDC_SDL1200_SYS_PAGE1_TX_PTT_SIDE_TONE_SHORT_LABEL 2013  // "TX PTT Side Tone<Short>"
#define IDC_SDL1200_SYS_PAGE1_TX_PTT_SIDE_TONE_SHORT 2104  // "TX PTT Side Tone<Short>"
#define IDC_SDL1200_SYS_PAGE1_CALL_STACK        2208  // "Call Stack"
#define IDC_SDL1200_SYS_PAGE1_CALL_STACK_ICON   2209  // "Call Stack Icon"
#define IDC_SDL1200_SYS_PAGE1_CALL_ALERT_DECODE_CHECK 2218  // "Call Alert Decode"
#define IDC_SDL1200_SYS_PAGE1_ALERT_TONE_AUTO_RESET 2215  // "Alert Tone Auto Reset"

// SDL1200 Common, page 2 (IDD_SDL1200_SYS_PAGE2).
#define IDC_SDL1200_SYS_PAGE2_PREAMBLE_BIT_SYNC_LABEL 2002  // "Preamble Bit Sync"
#define IDC_SDL1200_SYS_PAGE2_PREAMBLE_BIT_SYNC 2302  // "Preamble Bit Sync"
#define IDC_SDL1200_SYS_PAGE2_LEAD_IN_DELAY_TIME_LABEL 2008  // "Lead In Delay Time"
#define IDC_SDL1200_SYS_PAGE2_LEAD_IN_DELAY_TIME 2304  // "Lead In Delay Time"
#define IDC_SDL1200_SYS_PAGE2_LEAD_IN_DELAY_TIME_UNIT 3104  // "msec"
#define IDC_SDL1200_SYS_PAGE2_DECODE_LED_MODE_LABEL 2001  // "Decode LED Mode"
#define IDC_SDL1200_SYS_PAGE2_DECODE_LED_MODE   2101  // "Decode LED Mode"
#define IDC_SDL1200_SYS_PAGE2_DECODE_LED_COLOR_LABEL 2005  // "Decode LED Color"
#define IDC_SDL1200_SYS_PAGE2_DECODE_LED_COLOR  2102  // "Decode LED Color"
#define IDC_SDL1200_SYS_PAGE2_ALERT_MODE_LABEL  2014  // "Alert Mode"
#define IDC_SDL1200_SYS_PAGE2_ALERT_MODE        2104  // "Alert Mode"
#define IDC_SDL1200_SYS_PAGE2_ALERT_REPEAT_TIME_LABEL 2011  // "Alert Repeat Time"
#define IDC_SDL1200_SYS_PAGE2_ALERT_REPEAT_TIME 2107  // "Alert Repeat Time"
#define IDC_SDL1200_SYS_PAGE2_CTCSS_DCS_COMPLEMENT 2202  // "CTCSS/DCS Complement"
#define IDC_SDL1200_SYS_PAGE2_DUTY_LABEL        2009  // "Duty"
#define IDC_SDL1200_SYS_PAGE2_DUTY              2105  // "Duty"
#define IDC_SDL1200_SYS_PAGE2_DOS_CRITERIA_TYPE_LABEL 2010  // "DOS Criteria Type"
#define IDC_SDL1200_SYS_PAGE2_DOS_CRITERIA_TYPE 2106  // "DOS Criteria Type"
#define IDC_SDL1200_SYS_PAGE2_BEEP_TONE_TYPE_LABEL 2016  // "Beep Tone Type"
#define IDC_SDL1200_SYS_PAGE2_BEEP_TONE_TYPE    2108  // "Beep Tone Type"
#define IDC_SDL1200_SYS_PAGE2_BEEP_TONE_TYPE_PLAY 2401  // ">"
#define IDC_SDL1200_SYS_PAGE2_AUTO_RESET_BEEP   2201  // "Auto Reset Beep"
#define IDC_SDL1200_SYS_PAGE2_AUTO_RESET_TIME_LABEL 2018  // "Auto Reset Time"
#define IDC_SDL1200_SYS_PAGE2_AUTO_RESET_TIME   2111  // "Auto Reset Time"
#define IDC_SDL1200_SYS_PAGE2_ALERT_BEEP_LEVEL_LABEL 2019  // "Alert Beep Level"
#define IDC_SDL1200_SYS_PAGE2_ALERT_BEEP_LEVEL  2109  // "Alert Beep Level"
#define IDC_SDL1200_SYS_PAGE2_CLEAR_TO_TRANSPOND_LABEL 2007  // "Clear to Transpond"
#define IDC_SDL1200_SYS_PAGE2_CLEAR_TO_TRANSPOND 2112  // "Clear to Transpond"
#define IDC_SDL1200_SYS_PAGE2_TRANSPOND_DELAY_TIME_LABEL 2013  // "Transpond Delay Time"
#define IDC_SDL1200_SYS_PAGE2_TRANSPOND_DELAY_TIME 2305  // "Transpond Delay Time"
#define IDC_SDL1200_SYS_PAGE2_TRANSPOND_DELAY_TIME_UNIT 3105  // "msec"
#define IDC_SDL1200_SYS_PAGE2_ACK_DECODE_TIME_LABEL 2015  // "ACK Decode Time"
#define IDC_SDL1200_SYS_PAGE2_ACK_DECODE_TIME   2113  // "ACK Decode Time"
#define IDC_SDL1200_SYS_PAGE2_DOS_AUTO_MUTE_DURATION_LABEL 2012  // "DOS Auto Mute Duration"
#define IDC_SDL1200_SYS_PAGE2_DOS_AUTO_MUTE_DURATION 2306  // "DOS Auto Mute Duration"
#define IDC_SDL1200_SYS_PAGE2_DOS_AUTO_MUTE_DURATION_UNIT 3106  // "msec"
#define IDC_SDL1200_SYS_PAGE2_DOS_COAST_DURATION_LABEL 2020  // "DOS Coast Duration"
#define IDC_SDL1200_SYS_PAGE2_DOS_COAST_DURATION 2307  // "DOS Coast Duration"
#define IDC_SDL1200_SYS_PAGE2_DOS_COAST_DURATION_UNIT 3107  // "msec"
#define IDC_SDL1200_SYS_PAGE2_DOS_FIXED_RETRY_WAIT_LABEL 2021  // "DOS Fixed Retry Wait"
#define IDC_SDL1200_SYS_PAGE2_DOS_FIXED_RETRY_WAIT 2308  // "DOS Fixed Retry Wait"
#define IDC_SDL1200_SYS_PAGE2_DOS_FIXED_RETRY_WAIT_UNIT 3108  // "msec"
#define IDC_SDL1200_SYS_PAGE2_GLOBAL_TIMES_TWO_MULTIPLIER_LABEL 2022  // "Global Times Two Multiplier"
#define IDC_SDL1200_SYS_PAGE2_GLOBAL_TIMES_TWO_MULTIPLIER 2110  // "Global Times Two Multiplier"
#define IDC_SDL1200_SYS_PAGE2_EMERGENCY_RX_TIME_LABEL 2023  // "Emergency RX Time"
#define IDC_SDL1200_SYS_PAGE2_EMERGENCY_RX_TIME 2114  // "Emergency RX Time"
#define IDC_SDL1200_SYS_PAGE2_EMERGENCY_TX_TIME_LABEL 2024  // "Emergency TX Time"
#define IDC_SDL1200_SYS_PAGE2_EMERGENCY_TX_TIME 2115  // "Emergency TX Time"

// Digital screens (digital/).

// DMR Common (IDD_DMR_COMMON).
#define IDC_DMR_COMMON_PRIVACY_TYPE_LABEL       2001  // "Privacy Type"
#define IDC_DMR_COMMON_PRIVACY_TYPE             2101  // "Privacy Type"

// DMR Common, page 1 (IDD_DMR_COMMON_PAGE1).
#define IDC_DMR_COMMON_PAGE1_RADIO_ID_LABEL     2001  // "Radio ID"
#define IDC_DMR_COMMON_PAGE1_RADIO_ID           2301  // "Radio ID"
#define IDC_DMR_COMMON_PAGE1_OVER_WRITE         2212  // "Over Write"
#define IDC_DMR_COMMON_PAGE1_PRIVATE_CALL       2201  // "Private Call"
#define IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION_LABEL 2003  // "TX Preamble Duration"
#define IDC_DMR_COMMON_PAGE1_TX_PREAMBLE_DURATION 2101  // "TX Preamble Duration"
#define IDC_DMR_COMMON_PAGE1_TA_GROUP_CALL_HANG_TIME_LABEL 2004  // "TA Group Call Hang Time"
#define IDC_DMR_COMMON_PAGE1_TA_GROUP_CALL_HANG_TIME 2102  // "TA Group Call Hang Time"
#define IDC_DMR_COMMON_PAGE1_TA_PRIVATE_CALL_HANG_TIME_LABEL 2005  // "TA Private Call Hang Time"
#define IDC_DMR_COMMON_PAGE1_TA_PRIVATE_CALL_HANG_TIME 2103  // "TA Private Call Hang Time"
#define IDC_DMR_COMMON_PAGE1_CH_FREE_INDICATION_TONE 2202  // "CH Free Indication Tone"
#define IDC_DMR_COMMON_PAGE1_TALK_PERMIT_TONE   2203  // "Talk Permit Tone"
#define IDC_DMR_COMMON_PAGE1_TX_AGC             2204  // "TX AGC"
#define IDC_DMR_COMMON_PAGE1_TX_SYNC_WAKEUP_TOT_LABEL 2014  // "TX Sync Wakeup TOT"
#define IDC_DMR_COMMON_PAGE1_TX_SYNC_WAKEUP_TOT 2107  // "TX Sync Wakeup TOT"
#define IDC_DMR_COMMON_PAGE1_TX_WAKEUP_MSG_LIMIT_LABEL 2017  // "TX Wakeup MSG Limit"
#define IDC_DMR_COMMON_PAGE1_TX_WAKEUP_MSG_LIMIT 2110  // "TX Wakeup MSG Limit"
#define IDC_DMR_COMMON_PAGE1_GATEWAY_ID_LABEL   2025  // "Gateway ID"
#define IDC_DMR_COMMON_PAGE1_GATEWAY_ID         2303  // "Gateway ID"
#define IDC_DMR_COMMON_PAGE1_CALL_KEY_SETTING_BOX 3202  // "Call Key Setting"
#define IDC_DMR_COMMON_PAGE1_CONTACT_NO_HEADING 2012  // "Contact No."
#define IDC_DMR_COMMON_PAGE1_TYPE_HEADING       2013  // "Type"
#define IDC_DMR_COMMON_PAGE1_TEXT_MESSAGE_HEADING 2020  // "Text Message"
#define IDC_DMR_COMMON_PAGE1_CALL_1_LABEL       2009  // "Call 1"
#define IDC_DMR_COMMON_PAGE1_CALL_1_CONTACT_NO  2304  // "Call 1"
#define IDC_DMR_COMMON_PAGE1_CALL_1_TYPE        2104  // "Call 1"
#define IDC_DMR_COMMON_PAGE1_CALL_1_TEXT_MESSAGE 2314  // "Call 1"
#define IDC_DMR_COMMON_PAGE1_CALL_2_LABEL       2010  // "Call 2"
#define IDC_DMR_COMMON_PAGE1_CALL_2_CONTACT_NO  2305  // "Call 2"
#define IDC_DMR_COMMON_PAGE1_CALL_2_TYPE        2105  // "Call 2"
#define IDC_DMR_COMMON_PAGE1_CALL_2_TEXT_MESSAGE 2315  // "Call 2"
#define IDC_DMR_COMMON_PAGE1_CALL_3_LABEL       2011  // "Call 3"
#define IDC_DMR_COMMON_PAGE1_CALL_3_CONTACT_NO  2306  // "Call 3"
#define IDC_DMR_COMMON_PAGE1_CALL_3_TYPE        2106  // "Call 3"
#define IDC_DMR_COMMON_PAGE1_CALL_3_TEXT_MESSAGE 2316  // "Call 3"
#define IDC_DMR_COMMON_PAGE1_CALL_4_LABEL       2018  // "Call 4"
#define IDC_DMR_COMMON_PAGE1_CALL_4_CONTACT_NO  2307  // "Call 4"
#define IDC_DMR_COMMON_PAGE1_CALL_4_TYPE        2111  // "Call 4"
#define IDC_DMR_COMMON_PAGE1_CALL_4_TEXT_MESSAGE 2317  // "Call 4"
#define IDC_DMR_COMMON_PAGE1_CALL_5_LABEL       2019  // "Call 5"
#define IDC_DMR_COMMON_PAGE1_CALL_5_CONTACT_NO  2308  // "Call 5"
#define IDC_DMR_COMMON_PAGE1_CALL_5_TYPE        2112  // "Call 5"
#define IDC_DMR_COMMON_PAGE1_CALL_5_TEXT_MESSAGE 2318  // "Call 5"
#define IDC_DMR_COMMON_PAGE1_MAX_TX_PDU_SIZE_LABEL 2023  // "Max TX PDU Size"
#define IDC_DMR_COMMON_PAGE1_MAX_TX_PDU_SIZE    2115  // "Max TX PDU Size"
#define IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT_LABEL 2024  // "TMS UDP Port"
#define IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT       2302  // "TMS UDP Port"
#define IDC_DMR_COMMON_PAGE1_TMS_UDP_PORT_SPIN  2701
#define IDC_DMR_COMMON_PAGE1_PRIVACY_TYPE_LABEL 2015  // "Privacy Type"
#define IDC_DMR_COMMON_PAGE1_PRIVACY_TYPE       2108  // "Privacy Type"
#define IDC_DMR_COMMON_PAGE1_BASIC_PRIVACY_KEY_LABEL 2016  // "Basic Privacy Key"
#define IDC_DMR_COMMON_PAGE1_BASIC_PRIVACY_KEY  2109  // "Basic Privacy Key"
#define IDC_DMR_COMMON_PAGE1_CALL_ALERT_MENU    2205  // "Call Alert Menu"
#define IDC_DMR_COMMON_PAGE1_RADIO_CHECK_MENU   2206  // "Radio Check Menu"
#define IDC_DMR_COMMON_PAGE1_REMOTE_MONITOR_MENU 2207  // "Remote Monitor Menu"
#define IDC_DMR_COMMON_PAGE1_RADIO_ENABLE_MENU_REVIVE 2208  // "Radio Enable Menu (Revive)"
#define IDC_DMR_COMMON_PAGE1_RADIO_DISABLE_MENU_STUN 2209  // "Radio Disable Menu (Stun)"
#define IDC_DMR_COMMON_PAGE1_EDIT_MENU          2210  // "Edit Menu"
#define IDC_DMR_COMMON_PAGE1_MANUAL_DIAL_MENU   2211  // "Manual Dial Menu"
#define IDC_DMR_COMMON_PAGE1_CAI_NETWORK_LABEL  2021  // "CAI Network"
#define IDC_DMR_COMMON_PAGE1_CAI_NETWORK        2113  // "CAI Network"
#define IDC_DMR_COMMON_PAGE1_CAI_GROUP_NETWORK_LABEL 2022  // "CAI Group Network"
#define IDC_DMR_COMMON_PAGE1_CAI_GROUP_NETWORK  2114  // "CAI Group Network"

// DMR Common, page 2 (IDD_DMR_COMMON_PAGE2).
#define IDC_DMR_COMMON_PAGE2_RADIO_DISABLE_DECODE_STUN 2201  // "Radio Disable Decode (Stun)"
#define IDC_DMR_COMMON_PAGE2_REMOTE_MONITOR_DECODE 2202  // "Remote Monitor Decode"
#define IDC_DMR_COMMON_PAGE2_EMG_REMOTE_MONITOR_DECODE 2203  // "EMG Remote Monitor Decode"
#define IDC_DMR_COMMON_PAGE2_PRIVATE_CALL_RECEIVE_TONE 2210  // "Private Call Receive Tone"
#define IDC_DMR_COMMON_PAGE2_GROUP_CALL_RECEIVE_TONE 2211  // "Group Call Receive Tone"
#define IDC_DMR_COMMON_PAGE2_ALL_CALL_RECEIVE_TONE 2212  // "All Call Receive Tone"
#define IDC_DMR_COMMON_PAGE2_PRIVATE_CALL_HANG_UP_TONE 2213  // "Private Call Hang Up Tone"
#define IDC_DMR_COMMON_PAGE2_REMOTE_MONITOR_DURATION_LABEL 2008  // "Remote Monitor Duration"
#define IDC_DMR_COMMON_PAGE2_REMOTE_MONITOR_DURATION 2105  // "Remote Monitor Duration"
#define IDC_DMR_COMMON_PAGE2_DECODE_LED_MODE_LABEL 2009  // "Decode LED Mode"
#define IDC_DMR_COMMON_PAGE2_DECODE_LED_MODE    2106  // "Decode LED Mode"
#define IDC_DMR_COMMON_PAGE2_DECODE_LED_COLOR_LABEL 2010  // "Decode LED Color"
#define IDC_DMR_COMMON_PAGE2_DECODE_LED_COLOR   2107  // "Decode LED Color"
#define IDC_DMR_COMMON_PAGE2_DECODE_ALERT_MODE_LABEL 2011  // "Decode Alert Mode"
#define IDC_DMR_COMMON_PAGE2_DECODE_ALERT_MODE  2108  // "Decode Alert Mode"
#define IDC_DMR_COMMON_PAGE2_ALERT_REPEAT_TIME_LABEL 2012  // "Alert Repeat Time"
#define IDC_DMR_COMMON_PAGE2_ALERT_REPEAT_TIME  2109  // "Alert Repeat Time"
#define IDC_DMR_COMMON_PAGE2_ALERT_BEEP_LEVEL_LABEL 2013  // "Alert Beep Level"
#define IDC_DMR_COMMON_PAGE2_ALERT_BEEP_LEVEL   2110  // "Alert Beep Level"
#define IDC_DMR_COMMON_PAGE2_ACK_DECODE_TIME_LABEL 2014  // "ACK Decode Time"
#define IDC_DMR_COMMON_PAGE2_ACK_DECODE_TIME    2111  // "ACK Decode Time"
#define IDC_DMR_COMMON_PAGE2_TEXT_MESSAGE_RECEIVE_TONE 2214  // "Text Message Receive Tone"

// DMR Common, page 3 (IDD_DMR_COMMON_PAGE3).
#define IDC_DMR_COMMON_PAGE3_BASIC_PRIVACY_KEY_LABEL 2002  // "Basic Privacy Key"
#define IDC_DMR_COMMON_PAGE3_BASIC_PRIVACY_KEY  2102  // "Basic Privacy Key"
#define IDC_DMR_COMMON_PAGE3_ENHANCED_PRIVACY_KEY_BOX 3202  // "Enhanced Privacy Key"
#define IDC_DMR_COMMON_PAGE3_CURRENT_USED_KEY_LABEL 2009  // "Current Used Key"
#define IDC_DMR_COMMON_PAGE3_CURRENT_USED_KEY   2103  // "Current Used Key"
#define IDC_DMR_COMMON_PAGE3_NO_HEADING         2003  // "No."
#define IDC_DMR_COMMON_PAGE3_TAG_HEADING        2004  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_CODE_HEADING   2005  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_NO_HEADING_2       2006  // "No."
#define IDC_DMR_COMMON_PAGE3_TAG_HEADING_2      2007  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_CODE_HEADING_2 2008  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_1_LABEL        2011  // "1"
#define IDC_DMR_COMMON_PAGE3_KEY_1_TAG          2301  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_1_CODE         2321  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_2_LABEL        2012  // "2"
#define IDC_DMR_COMMON_PAGE3_KEY_2_TAG          2302  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_2_CODE         2322  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_3_LABEL        2013  // "3"
#define IDC_DMR_COMMON_PAGE3_KEY_3_TAG          2303  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_3_CODE         2323  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_4_LABEL        2014  // "4"
#define IDC_DMR_COMMON_PAGE3_KEY_4_TAG          2304  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_4_CODE         2324  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_5_LABEL        2015  // "5"
#define IDC_DMR_COMMON_PAGE3_KEY_5_TAG          2305  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_5_CODE         2325  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_6_LABEL        2016  // "6"
#define IDC_DMR_COMMON_PAGE3_KEY_6_TAG          2306  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_6_CODE         2326  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_7_LABEL        2017  // "7"
#define IDC_DMR_COMMON_PAGE3_KEY_7_TAG          2307  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_7_CODE         2327  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_8_LABEL        2018  // "8"
#define IDC_DMR_COMMON_PAGE3_KEY_8_TAG          2308  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_8_CODE         2328  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_9_LABEL        2019  // "9"
#define IDC_DMR_COMMON_PAGE3_KEY_9_TAG          2309  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_9_CODE         2329  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_10_LABEL       2020  // "10"
#define IDC_DMR_COMMON_PAGE3_KEY_10_TAG         2310  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_10_CODE        2330  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_11_LABEL       2021  // "11"
#define IDC_DMR_COMMON_PAGE3_KEY_11_TAG         2311  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_11_CODE        2331  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_12_LABEL       2022  // "12"
#define IDC_DMR_COMMON_PAGE3_KEY_12_TAG         2312  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_12_CODE        2332  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_13_LABEL       2023  // "13"
#define IDC_DMR_COMMON_PAGE3_KEY_13_TAG         2313  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_13_CODE        2333  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_14_LABEL       2024  // "14"
#define IDC_DMR_COMMON_PAGE3_KEY_14_TAG         2314  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_14_CODE        2334  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_15_LABEL       2025  // "15"
#define IDC_DMR_COMMON_PAGE3_KEY_15_TAG         2315  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_15_CODE        2335  // "Key Code"
#define IDC_DMR_COMMON_PAGE3_KEY_16_LABEL       2026  // "16"
#define IDC_DMR_COMMON_PAGE3_KEY_16_TAG         2316  // "TAG"
#define IDC_DMR_COMMON_PAGE3_KEY_16_CODE        2336  // "Key Code"

// Contact List, the caption strip both its panes carry (IDD_CONTACT_LIST_VIEW,
// IDD_RX_GROUP_LIST_VIEW).
#define IDC_CONTACT_PANE_CAPTION                2001  // "Contact List", "RX Group List"

// Contact List, the RX group list pane (IDD_RX_GROUP_LIST_VIEW).
#define IDC_RX_GROUP_LIST_VIEW_GROUP_LIST_NO_LABEL 2002  // "Group List No."
#define IDC_RX_GROUP_LIST_VIEW_GROUP_LIST_NO    2101  // "Group List No."
#define IDC_RX_GROUP_LIST_VIEW_KEYS             2003  // "F2:Next Group  F4:Previous Group"

// Channel and group screens (channels/, groups/).

// Channel Information, the window (IDD_CHANNEL_INFO_WINDOW).
#define IDC_CHANNEL_INFO_WINDOW_HINT            1177

// Pane selector above the middle row (IDD_PANE_SELECTOR).
#define IDC_PANE_SELECTOR_TAB                   1130

// The channel grid of the channel pane and of the LTR channel lists.
#define IDC_CHANNEL_GRID                        1063

// ANI, the channel's ANI popup (IDD_CH_SETUP_ANI).
#define IDC_CH_SETUP_ANI_CHANNEL_LABEL          2001  // "Channel"
#define IDC_CH_SETUP_ANI_CHANNEL                1149
#define IDC_CH_SETUP_ANI_TYPE_LABEL             2002  // "ANI Type"
#define IDC_CH_SETUP_ANI_TYPE                   2101  // "ANI Type"
#define IDC_CH_SETUP_ANI_SDL1200_ANI_LABEL      2004  // "SDL1200 ANI"
#define IDC_CH_SETUP_ANI_SDL1200_ANI            2102  // "SDL1200 ANI"
#define IDC_CH_SETUP_ANI_MONITOR_LABEL          2003  // "ANI Monitor"
#define IDC_CH_SETUP_ANI_MONITOR                2103  // "ANI Monitor"
#define IDC_CH_SETUP_ANI_SETTING                2401  // "ANI Setting"

// ANI, the LTR channel's ANI popup (IDD_CH_SETUP_ANI_LTR).
#define IDC_CH_SETUP_ANI_LTR_CHANNEL_LABEL      2001  // "Channel"
#define IDC_CH_SETUP_ANI_LTR_CHANNEL            1149
#define IDC_CH_SETUP_ANI_LTR_TYPE_LABEL         2002  // "ANI Type"
#define IDC_CH_SETUP_ANI_LTR_TYPE               2101  // "ANI Type"
#define IDC_CH_SETUP_ANI_LTR_MONITOR_LABEL      2003  // "ANI Monitor"
#define IDC_CH_SETUP_ANI_LTR_MONITOR            2103  // "ANI Monitor"
#define IDC_CH_SETUP_ANI_LTR_SDL1200_ANI_LABEL  2004  // "SDL1200 ANI"
#define IDC_CH_SETUP_ANI_LTR_SDL1200_ANI        2102  // "SDL1200 ANI"
#define IDC_CH_SETUP_ANI_LTR_SETTING            2401  // "ANI Setting"

// TOT, the channel's timer popup (IDD_CH_SETUP_TOT).
#define IDC_CH_SETUP_TOT_CHANNEL_LABEL          2001  // "Channel"
#define IDC_CH_SETUP_TOT_CHANNEL                1149
#define IDC_CH_SETUP_TOT_TIME_OUT_TIMER_LABEL   2002  // "Time Out Timer"
#define IDC_CH_SETUP_TOT_TIME_OUT_TIMER         2101  // "Time Out Timer"
#define IDC_CH_SETUP_TOT_PENALTY_TIMER_LABEL    2003  // "Penalty Timer"
#define IDC_CH_SETUP_TOT_PENALTY_TIMER          2102  // "Penalty Timer"
#define IDC_CH_SETUP_TOT_RELEASE_TIMER_LABEL    2004  // "Release Timer"
#define IDC_CH_SETUP_TOT_RELEASE_TIMER          2103  // "Release Timer"

// SDL1200 ANI Setting (IDD_SDL1200_ANI_SETTING).
#define IDC_SDL1200_ANI_SETTING_CALL_ID_LABEL   2001  // "Call ID"
#define IDC_SDL1200_ANI_SETTING_CALL_ID         2301  // "Call ID"
#define IDC_SDL1200_ANI_SETTING_TAG_LABEL       2002  // "TAG"
#define IDC_SDL1200_ANI_SETTING_TAG             2302  // "TAG"
#define IDC_SDL1200_ANI_SETTING_TRANS_TYPE_LABEL 2004  // "ANI Trans Type"
#define IDC_SDL1200_ANI_SETTING_TRANS_TYPE      2104  // "ANI Trans Type"
#define IDC_SDL1200_ANI_SETTING_PTT_SIDE_TONE_LABEL 2005  // "PTT Side Tone"
#define IDC_SDL1200_ANI_SETTING_PTT_SIDE_TONE   2105  // "PTT Side Tone"
#define IDC_SDL1200_ANI_SETTING_COURTESY_TONE_LABEL 2006  // "Courtesy Tone"
#define IDC_SDL1200_ANI_SETTING_COURTESY_TONE   2106  // "Courtesy Tone"
#define IDC_SDL1200_ANI_SETTING_SUB_AUDIO_TRANSMIT 2207  // "Sub-Audio Transmit"
#define IDC_SDL1200_ANI_SETTING_PREAMBLE_BIT_SYNC_LABEL 2009  // "Preamble Bit Sync"
#define IDC_SDL1200_ANI_SETTING_PREAMBLE_BIT_SYNC 2309  // "Preamble Bit Sync"
#define IDC_SDL1200_ANI_SETTING_LEAD_IN_DELAY_TIME_LABEL 2010  // "Lead In Delay Time"
#define IDC_SDL1200_ANI_SETTING_LEAD_IN_DELAY_TIME 2310  // "Lead In Delay Time"
#define IDC_SDL1200_ANI_SETTING_LEAD_IN_DELAY_TIME_UNIT 2060  // "msec"
#define IDC_SDL1200_ANI_SETTING_DOS_AUTO_MUTE_DURATION_LABEL 2011  // "DOS Auto Mute Duration"
#define IDC_SDL1200_ANI_SETTING_DOS_AUTO_MUTE_DURATION 2311  // "DOS Auto Mute Duration"
#define IDC_SDL1200_ANI_SETTING_DOS_AUTO_MUTE_DURATION_UNIT 2061  // "msec"
#define IDC_SDL1200_ANI_SETTING_DOS_COAST_DURATION_LABEL 2012  // "DOS Coast Duration"
#define IDC_SDL1200_ANI_SETTING_DOS_COAST_DURATION 2312  // "DOS Coast Duration"
#define IDC_SDL1200_ANI_SETTING_DOS_COAST_DURATION_UNIT 2062  // "msec"
#define IDC_SDL1200_ANI_SETTING_RELEASE_ANI_DISP_LABEL 2007  // "Release ANI Disp"
#define IDC_SDL1200_ANI_SETTING_RELEASE_ANI_DISP 2107  // "Release ANI Disp"
#define IDC_SDL1200_ANI_SETTING_ALERT_REPEAT_TIMES_LABEL 2020  // "Alert Repeat Times"
#define IDC_SDL1200_ANI_SETTING_ALERT_REPEAT_TIMES 2120  // "Alert Repeat Times"

// Group information pane (IDD_ZONE_INFO).
#define IDC_ZONE_INFO_GROUP_NO_LABEL            2001  // "Group No."
#define IDC_ZONE_INFO_GROUP_NO                  2101  // "Group No."
#define IDC_ZONE_INFO_GROUP_NO_SPIN             2701
#define IDC_ZONE_INFO_GROUP_TAG_LABEL           2002  // "Group TAG"
#define IDC_ZONE_INFO_GROUP_TAG                 2301  // "Group TAG"
#define IDC_ZONE_INFO_STATUS_LABEL              2005  // "Status"
#define IDC_ZONE_INFO_STATUS                    2102  // "Status"
#define IDC_ZONE_INFO_CH_ANNOUNCE_LABEL         2003  // "CH Announce"
#define IDC_ZONE_INFO_CH_ANNOUNCE               2201  // "CH Announce"
#define IDC_ZONE_INFO_GROUP_SCAN_LABEL          2004  // "Group Scan"
#define IDC_ZONE_INFO_GROUP_SCAN                2202  // "Group Scan"

// Main information pane (IDD_MAIN_INFO).
#define IDC_MAIN_INFO_SERIAL_NO_LABEL           1000  // "Serial No."
#define IDC_MAIN_INFO_SERIAL_NO                 1002  // "Serial No."
#define IDC_MAIN_INFO_FREQ_BAND_LABEL           1001  // "Freq. Band"
#define IDC_MAIN_INFO_FREQ_BAND                 1003  // "Freq. Band"
#define IDC_MAIN_INFO_PRODUCT_TYPE_LABEL        1004  // "Product Type"
#define IDC_MAIN_INFO_PRODUCT_TYPE              1006  // "Product Type"
#define IDC_MAIN_INFO_FW_VER_LABEL              1005  // "FW Ver. CPU/DSP"
#define IDC_MAIN_INFO_FW_VER                    1104  // "FW Ver. CPU/DSP"
#define IDC_MAIN_INFO_FW_VER_EDIT               2301  // "FW Ver. CPU/DSP"
#define IDC_MAIN_INFO_MAX_CH_LABEL              1008  // "Max CH"
#define IDC_MAIN_INFO_MAX_CH                    1009  // "Max CH"
#define IDC_MAIN_INFO_DESTINATION_LABEL         1270  // "Destination"
#define IDC_MAIN_INFO_DESTINATION               1271  // "Destination"

// Scan Setting, page 1 (IDD_SCAN_SETTING_BASIC_PAGE1).
#define IDC_SCAN_SETTING_BASIC_PAGE1_TYPE_LABEL 2001  // "Scan Type"
#define IDC_SCAN_SETTING_BASIC_PAGE1_TYPE       2101  // "Scan Type"
#define IDC_SCAN_SETTING_BASIC_PAGE1_PRI_CHECK_TIME_LABEL 2002  // "Pri Check Time"
#define IDC_SCAN_SETTING_BASIC_PAGE1_PRI_CHECK_TIME 2102  // "Pri Check Time"
#define IDC_SCAN_SETTING_BASIC_PAGE1_TALK_BACK  2203  // "Talk Back"
#define IDC_SCAN_SETTING_BASIC_PAGE1_REVERT_CH_LABEL 2004  // "Scan Revert CH"
#define IDC_SCAN_SETTING_BASIC_PAGE1_REVERT_CH  2104  // "Scan Revert CH"
#define IDC_SCAN_SETTING_BASIC_PAGE1_SELECT_CH_GROUP_LABEL 2005  // "Select CH (Group)"
#define IDC_SCAN_SETTING_BASIC_PAGE1_SELECT_CH_GROUP 2105  // "Select CH (Group)"
#define IDC_SCAN_SETTING_BASIC_PAGE1_SELECT_CH_CH_LABEL 2006  // "Select CH (CH)"
#define IDC_SCAN_SETTING_BASIC_PAGE1_SELECT_CH_CH 2106  // "Select CH (CH)"
#define IDC_SCAN_SETTING_BASIC_PAGE1_PRI_1_SCAN 2207  // "PRI-1 Scan"
#define IDC_SCAN_SETTING_BASIC_PAGE1_PRI_2_SCAN 2208  // "PRI-2 Scan"
#define IDC_SCAN_SETTING_BASIC_PAGE1_GROUP_SCAN 2209  // "Group Scan"
#define IDC_SCAN_SETTING_BASIC_PAGE1_BEEP       2210  // "Scan Beep"
#define IDC_SCAN_SETTING_BASIC_PAGE1_EDIT       2211  // "Scan Edit"
#define IDC_SCAN_SETTING_BASIC_PAGE1_DISPLAY_LABEL 2012  // "Scan Display"
#define IDC_SCAN_SETTING_BASIC_PAGE1_DISPLAY    2112  // "Scan Display"
#define IDC_SCAN_SETTING_BASIC_PAGE1_RESUME_TIME_1_LABEL 2013  // "Scan Resume Time 1"
#define IDC_SCAN_SETTING_BASIC_PAGE1_RESUME_TIME_1 2113  // "Scan Resume Time 1"
#define IDC_SCAN_SETTING_BASIC_PAGE1_RESUME_TIME_2_LABEL 2014  // "Scan Resume Time 2"
#define IDC_SCAN_SETTING_BASIC_PAGE1_RESUME_TIME_2 2114  // "Scan Resume Time 2"

// Scan Setting, page 2 (IDD_SCAN_SETTING_BASIC_PAGE2).
#define IDC_SCAN_SETTING_BASIC_PAGE2_PRI_CHECK_TIME_LABEL 2001  // "Pri Check Time"
#define IDC_SCAN_SETTING_BASIC_PAGE2_PRI_CHECK_TIME 2101  // "Pri Check Time"
#define IDC_SCAN_SETTING_BASIC_PAGE2_TALK_BACK  2202  // "Talk Back"
#define IDC_SCAN_SETTING_BASIC_PAGE2_REVERT_CH_LABEL 2003  // "Scan Revert CH"
#define IDC_SCAN_SETTING_BASIC_PAGE2_REVERT_CH  2103  // "Scan Revert CH"
#define IDC_SCAN_SETTING_BASIC_PAGE2_SELECT_CH_GROUP_LABEL 2004  // "Select CH (Group)"
#define IDC_SCAN_SETTING_BASIC_PAGE2_SELECT_CH_GROUP 2104  // "Select CH (Group)"
#define IDC_SCAN_SETTING_BASIC_PAGE2_SELECT_CH_CH_LABEL 2005  // "Select CH (CH)"
#define IDC_SCAN_SETTING_BASIC_PAGE2_SELECT_CH_CH 2105  // "Select CH (CH)"
#define IDC_SCAN_SETTING_BASIC_PAGE2_PRI_1_SCAN 2206  // "PRI-1 Scan"
#define IDC_SCAN_SETTING_BASIC_PAGE2_BEEP       2207  // "Scan Beep"
#define IDC_SCAN_SETTING_BASIC_PAGE2_EDIT       2208  // "Scan Edit"
#define IDC_SCAN_SETTING_BASIC_PAGE2_DISPLAY_LABEL 2009  // "Scan Display"
#define IDC_SCAN_SETTING_BASIC_PAGE2_DISPLAY    2109  // "Scan Display"
#define IDC_SCAN_SETTING_BASIC_PAGE2_RESUME_TIME_1_LABEL 2010  // "Scan Resume Time 1"
#define IDC_SCAN_SETTING_BASIC_PAGE2_RESUME_TIME_1 2110  // "Scan Resume Time 1"
#define IDC_SCAN_SETTING_BASIC_PAGE2_RESUME_TIME_2_LABEL 2011  // "Scan Resume Time 2"
#define IDC_SCAN_SETTING_BASIC_PAGE2_RESUME_TIME_2 2111  // "Scan Resume Time 2"

// Scan Setting (Expert), the grid's cell combos (IDD_SCAN_SETTING).
#define IDC_SCAN_SETTING_TYPE_LABEL             2001  // "Scan Setting Type"
#define IDC_SCAN_SETTING_TYPE                   2101  // "Scan Setting Type"
#define IDC_SCAN_SETTING_REVERT_CH              2102  // "Scan Revert CH"
#define IDC_SCAN_SETTING_DISPLAY                2103  // "Scan Display"
#define IDC_SCAN_SETTING_SELECT_CH_GROUP        2104  // "Select CH (Group)"
#define IDC_SCAN_SETTING_SELECT_CH_CH           2105  // "Select CH (CH)"
#define IDC_SCAN_SETTING_PRI_CHECK_TIME         2106  // "Pri Check Time"

// Search Setting (IDD_SEARCH_SETTING).
#define IDC_SEARCH_SETTING_DIGITAL_SEARCH_LABEL 2001  // "Digital Search"
#define IDC_SEARCH_SETTING_DIGITAL_SEARCH       2101  // "Digital Search"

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

// Related Items (IDD_RELATED_ITEM).
#define IDC_RELATED_ITEM_GRID                   1013  // "Name", "Value"

// The group's channel list pane (IDD_ZONE_LIST); CH DATA's grid is IDC_CHANNEL_GRID.
#define IDC_ZONE_LIST_GRID                      1013  // the channel grid

// Channel Information (IDD_CHANNEL_INFO_WINDOW) and its page (IDD_CHANNEL_INFO_PAGE).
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
#define IDS_DEFAULT_FILE_NEVER_OVERWRITTEN  33853  // "A default data file is never overwritten. ..."
#define IDS_FIRMWARE_NOT_UPDATED            33854  // "The firmware was not updated.\n%s"
#define IDS_WRITER_NOT_STARTED              33855  // "The firmware writer ZU7 could not be started."
#define IDS_WRITER_GAVE_NO_REASON           33856  // "The firmware writer gave no reason."
#define IDS_AS_WRITTEN_BY_DOWNLOAD          33857  // "as written by Download"
#define IDS_DATA_HOLDS_DOWNLOAD             33858  // "The data now holds what Download left in the radio: ..."
#define IDS_DESTINATION_SET_BY_MAINTENANCE  33859  // "destination set by Maintenance"
#define IDS_MAINTENANCE_SET_DESTINATION     33860  // "Maintenance has set the radio's destination, ..."
#define IDS_WRITER_STOPPED_UNEXPECTEDLY     33861  // "The firmware writer stopped unexpectedly."
#define IDS_MODULE_CHANGED                  33862  // "Module %s was not applied: its file changed ..."
#define IDS_MODULE_REMOVED                  33863  // "Module %s was not applied: its file was removed ..."
#define IDS_MODULE_UNREADABLE               33864  // "Module %s was not applied: its file could not ..."
#define IDS_MODULE_TRIED_AGAIN              33865  // "The next Download tries it again."
#define IDS_MODULE_SAME_NUMBER              33866  // "Module %s has the same number as module %s, ..."
#define IDS_MODULES_HELD_BACK               33867  // "Not applied after it, and left to the next ..."
#define IDS_MODULE_NOT_READ                 33868  // "Module %s was not applied: its file could not ..."
#define IDS_MODULE_NUMBER_TOO_LARGE         33869  // "Module %s was not applied: its number is above ..."
#define IDS_DATA_BLOCKS_UNKNOWN             33874  // "Not known to this program, so left out: ID %s"
#define IDS_MODULES_WITHOUT_NUMBER          33875  // "The fixed-data modules were not applied: the ..."
#define IDS_MODULE_ONLY_IF_FORCED           33876  // "No later Download tries it unless its file can ..."
#define IDS_RADIO_REFUSED_KEPT_DATA         33877  // "The radio refused to give data it keeps, so ..."
#define IDS_MODULE_REFUSED                  33878  // "Module %s was not applied: the radio refused ..."
#define IDS_RADIO_REFUSED_DATA              33879  // "The radio refused to give data it keeps, so nothing was read ..."
#define IDS_RADIO_DID_NOT_GIVE              33880  // "The radio did not give these settings, even when asked ..."
#define IDS_DATA_NOT_HELD                   33881  // "The data do not hold these settings, so they were not ..."
#define IDS_IDENTITY_NOT_READ_AFTER_UPDATE  33882  // "The radio's identity could not be read after the firmware ..."
#define IDS_MODULE_WRONG_SIZE               33885  // "Module %s was not applied: a block of its file does not ..."
#define IDS_AND_MORE                        33890  // "and %d more"
#define IDS_DOWNLOAD_PART_WRITTEN           33891  // "Part of the data was written before this, so the radio ..."
#define IDS_ALIGNMENT_PART_WRITTEN          33892  // "Part of the alignment data was written before this, ..."
#define IDS_ALIGNMENT_PART_MAY_BE_WRITTEN   33893  // "The radio's answer to the alignment data written last was lost, ..."
#define IDS_DATA_SOURCES_NOT_HELD           33895  // "These settings are made from settings the data do not hold, ..."
#define IDS_CHANNELS_NOT_WRITTEN            33896  // "The radio has %d channels, so these were not written ..."
#define IDS_DATA_FILE_DAMAGED               33900  // "The data file is damaged: %d data block(s) ..."
#define IDS_DATA_BLOCKS_MISSING_NOT_KEPT    33901  // "Missing: ID %s"
#define IDS_DATA_BLOCKS_SHORT_NOT_KEPT      33902  // "Cut short, so not kept: ID %s"
#define IDS_DATA_BLOCKS_LONG_NOT_KEPT       33903  // "Longer than they can be, so not kept: ID %s"
#define IDS_DATA_BLOCKS_SUM_NOT_KEPT        33904  // "Read, but with lines that do not match their sum, so ..."
#define IDS_DATA_BLOCKS_STAY_BLANK          33905  // "A block missing or not kept stays blank, ..."
#define IDS_DATA_BLOCKS_NEW_DOCUMENT        33906  // "Settings no radio gives, so ... a Download leaves the radio its own ..."
#define IDS_CHANNELS_NOT_INSERTED           33950  // "%d channel(s) on the CH clipboard did not fit ..."
#define IDS_TAG_TOO_LONG                    33960  // "A TAG holds at most %d characters; ..."
#define IDS_PRINT_DATA_FAILED               33970  // "The data could not be prepared for printing. ..."
#define IDS_CANNOT_WRITE_FILE               33971  // "Cannot Write File!\n%s"
#define IDS_CHANGES_COPIED_ADVICE           33979  // "Copy it from data that hold them."
#define IDS_HELP_NOT_INSTALLED              33980  // "Help is not installed. ..."
#define IDS_DEPENDED_ON_RADIO_INFORMATION   33981  // "Radio Information"
#define IDS_DEPENDED_ON_DESTINATION         33982  // "Destination"
#define IDS_DEPENDED_ON_COMMON              33983  // "Pri-1 CH"
#define IDS_CHANGES_NOT_KEPT_COPIED         33984  // "What was pasted was copied from data that lack these settings, ..."
#define IDS_CHANNELS_WORDS                  33985  // "CH %s"
#define IDS_SETTING_OF_ROW                  33986  // "%s of %s"
#define IDS_SETTING_OF_GROUP                33987  // "%s of group %s"
#define IDS_SETTING_OF_CHANNEL              33988  // "%s of CH %s"
#define IDS_SETTING_IN_GROUP_ROW            33989  // "%s in row %s of group %s"
#define IDS_SETTINGS_NOT_KEPT               33990  // "These settings are not saved in the data file ..."
#define IDS_SELECT_CONTACT_NOT_ALL_CALL     33991  // "You must select Contact List No. set something except "All Call" ..."
#define IDS_SCREEN_DOCUMENT_REPLACED        33992  // "The document this screen was opened on is no longer open: ..."
#define IDS_CHANGES_NOT_KEPT_UPLOAD         33993  // "The radio did not give these settings to the Upload, so ..."
#define IDS_CHANGES_NOT_KEPT_FILE           33994  // "The data file these data were opened from lacks these ..."
#define IDS_CHANGES_DEPENDING_NOT_KEPT_UPLOAD 33995  // "The radio did not give the Upload what these settings depend on, ..."
#define IDS_CHANGES_DEPENDING_NOT_KEPT_FILE 33996  // "The data file these data were opened from lacks what these settings ..."
#define IDS_CHANGES_NOT_KEPT_ADVICE         33997  // "Upload from the radio to change them."
#define IDS_SETTING_DEPENDS_ON              33998  // "%s (depends on %s)"
#define IDS_CHANGES_DEPENDING_NOT_KEPT_COPIED 33999  // "What was pasted was copied from data that lack what these settings ..."
#define IDS_ALREADY_RUNNING_NO_ANSWER       34000  // "HS730 is already running and does not answer."
#define IDS_ALREADY_RUNNING_TOOK_FILE       34001  // "HS730 is already running on display %s and took the file."
#define IDS_ALREADY_RUNNING_ON_DISPLAY      34002  // "HS730 is already running on display %s."
#define IDS_ALREADY_RUNNING_BUSY            34003  // "HS730 is already running and is busy; it did not open %s."
#define IDS_ALREADY_RUNNING_CANNOT_OPEN     34004  // "HS730 is already running and cannot open %s."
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
#define IDS_ZU7_BOOT_WRITER_STOPPED         239  // "Boot Program Writer stopped unexpectedly."
#define IDS_ZU7_BOOT_ERASE                  240  // "BOOT(Erase)"
#define IDS_ZU7_BOOT_WRITE                  241  // "BOOT(Write)"
#define IDS_ZU7_MODE_CHANGE                 242  // "Mode Change"
#define IDS_ZU7_VERSION_CHECK               247  // "Version Check"
#define IDS_ZU7_WRITING_NOW                 249  // "Writing now"
#define IDS_ZU7_FONT_DATA                   251  // "Font Data"
#define IDS_ZU7_FILE_INFORMATION_DATA       253  // "File Infomation Data"
#define IDS_ZU7_WRITING_ERROR               255  // "Writing Error, try again."
#define IDS_ZU7_WRITING_ERROR_2             256  // "Writing Error, try again."
#define IDS_ZU7_MODULE_CHANGED              260  // "Module %s was not applied: its file changed ..."
#define IDS_ZU7_MODULE_REMOVED              261  // "Module %s was not applied: its file was removed ..."
#define IDS_ZU7_MODULE_UNREADABLE           262  // "Module %s was not applied: its file could not ..."
#define IDS_ZU7_MODULE_TRIED_AGAIN          263  // "The next write tries it again."
#define IDS_ZU7_MODULE_SAME_NUMBER          264  // "Module %s has the same number as module %s, ..."
#define IDS_ZU7_MODULES_HELD_BACK           265  // "Not applied after it, and left to the next ..."
#define IDS_ZU7_MODULE_NOT_READ             266  // "Module %s was not applied: its file could not ..."
#define IDS_ZU7_MODULE_NUMBER_TOO_LARGE     267  // "Module %s was not applied: its number is above ..."
#define IDS_ZU7_MODULES_WITHOUT_NUMBER      268  // "The fixed-data modules were not applied: the ..."
#define IDS_ZU7_MODULE_ONLY_IF_FORCED       269  // "No later write tries it unless its file can ..."
#define IDS_ZU7_MODULE_REFUSED              270  // "Module %s was not applied: the radio refused ..."
#define IDS_ZU7_RADIO_REFUSED               271  // "The radio refused to give data the write needs, ..."
#define IDS_ZU7_MODULES_RADIO_REFUSED       272  // "The fixed-data modules were not applied: the radio refused ..."
#define IDS_ZU7_MODULES_SETTINGS_NOT_READ   273  // "The fixed-data modules were not applied: data they need ..."
#define IDS_ZU7_MODULE_WRONG_SIZE           276  // "Module %s was not applied: a block of its file does not ..."
#define IDS_ZU7_MODULES_NO_PRODUCT_DATA     277  // "The fixed-data modules were not applied: the radio gave no ..."
