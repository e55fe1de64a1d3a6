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


// Alignment (alignment/) and the transfer dialogs (serial/ui/).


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
