// The sub-audio popup: caption and list by the stored type, the stored
// code's row, and the codes OK stores for the decoder (with the encoder
// following a decoder of its kind) and the encoder.
#include "PopupFixture.h"

#include "channels/popups/CChSetupSubAudio.h"
#include "share/language/LanguageTable.h"

#include <QFontMetrics>
#include <QListWidget>

namespace {

class SubAudioPopupTest : public PopupFixture {};

// One stored type and code, with what the popup must show for them.
struct ShowCase {
    const char* what;
    bool decoder;
    // Type 1 lists tones and types 2 to 4 list DCS codes. A tone is stored in tenths of a hertz,
    // so 1000 reads "100.0". A DCS code is stored as the number its octal digits spell: 0754 is
    // 492 in decimal and reads "754".
    std::uint32_t type, code;
    std::string caption;
    int rows;
    std::string selected; // empty: no row selected
};

TEST_F(SubAudioPopupTest, CaptionAndListFollowTheStoredType) {
    // A code without a row selects the first one: 500 would be 50.0 Hz and gives "67.0", and 0777
    // gives "023". Without a usable type the list is empty and the caption is the CTCSS decoder's,
    // even for the encoder.
    const ShowCase cases[] = {
        {"CTCSS decoder", true, 1, 1000, "CTCSS Frequency(Decode)", 50, "100.0"},
        {"CTCSS decoder below the tones", true, 1, 500, "CTCSS Frequency(Decode)", 50, "67.0"},
        {"later tone", true, 1, 2541, "CTCSS Frequency(Decode)", 50, "254.1"},
        {"CTCSS encoder", false, 1, 1598, "CTCSS Frequency(Encode)", 50, "159.8"},
        {"DCS N decoder", true, 2, 0754, "DCS Code(Decode)", 106, "754"},
        {"DCS B decoder", true, 4, 0023, "DCS Code(Decode)", 106, "023"},
        {"DCS code not in the list", true, 3, 0777, "DCS Code(Decode)", 106, "023"},
        {"DCS I encoder", false, 3, 0131, "DCS Code(Encode)", 106, "131"},
        {"no decoder type", true, 0, 0, "CTCSS Frequency(Decode)", 0, ""},
        {"no encoder type", false, 0, 0, "CTCSS Frequency(Decode)", 0, ""},
        {"decoder type above 4", true, 7, 0, "CTCSS Frequency(Decode)", 0, ""},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the type and code of the tested side alone; the other side keeps what earlier cases
        // stored, which must not affect the result.
        Set(c.decoder ? kField_ChannelSubAudioDecType : kField_ChannelSubAudioEncType, c.type);
        Set(c.decoder ? kField_ChannelSubAudioDec : kField_ChannelSubAudioEnc, c.code);
        // Taken after the case's own writes, so any difference at the end comes from the popup.
        const std::vector<std::uint8_t> before = Bytes();
        CChSetupSubAudio popup(image, kChannel, c.decoder);
        modal.Expect(CChSetupSubAudio::IDD, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), c.caption);
            CListBox* list = List(d);
            EXPECT_EQ(list->GetCount(), c.rows);
            // An empty list has no selection, so the negative index is caught before the text is
            // asked for.
            EXPECT_EQ(list->GetCurSel() < 0 ? std::string() : list->GetText(list->GetCurSel()), c.selected);
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(popup.DoModal(), IDCANCEL);
        EXPECT_EQ(Bytes(), before);
    }
}

// The stored types, the row to pick and the codes both sides must hold afterwards.
struct StoreCase {
    const char* what;
    bool decoder;
    std::uint32_t decoderType, encoderType;
    int row; // the row double-clicked
    std::uint32_t decoderCode, encoderCode;
};

// Codes start at 0x1111 so that every code the popup leaves shows.
TEST_F(SubAudioPopupTest, OkStoresTheCodeAndTheEncoderFollowsADecoderOfItsKind) {
    // Types 2, 3 and 4 count as one kind, so a decoder of type 2 with an encoder of type 3 stores
    // 0023 in both. A decoder of type 3 with an encoder of type 1 leaves the encoder at 0x1111.
    // The encoder popup leaves the decoder alone even when the kinds match, as the last row shows.
    // Rows 49 and 105 are the last of the 50 tones and 106 codes.
    const StoreCase cases[] = {
        {"DCS decoder, DCS I encoder", true, 2, 3, 0, 0023, 0023},
        {"DCS B decoder, DCS N encoder", true, 4, 2, 1, 0025, 0025},
        {"DCS decoder, CTCSS encoder", true, 3, 1, 0, 0023, 0x1111},
        {"CTCSS decoder, CTCSS encoder", true, 1, 1, 8, 885, 885},
        {"CTCSS decoder, DCS encoder", true, 1, 2, 8, 885, 0x1111},
        {"CTCSS encoder", false, 2, 1, 49, 0x1111, 2541},
        {"DCS encoder", false, 2, 3, 105, 0x1111, 0754},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        Set(kField_ChannelSubAudioDecType, c.decoderType);
        Set(kField_ChannelSubAudioEncType, c.encoderType);
        // Both codes are reset for each case, since the previous one may have left a code that
        // equals the expected result.
        Set(kField_ChannelSubAudioDec, 0x1111);
        Set(kField_ChannelSubAudioEnc, 0x1111);
        CChSetupSubAudio popup(image, kChannel, c.decoder);
        modal.Expect(CChSetupSubAudio::IDD, [&](CDialog& d) { DoubleClickRow(d, c.row); });
        EXPECT_EQ(popup.DoModal(), IDOK);
        EXPECT_EQ(Get(kField_ChannelSubAudioDec), c.decoderCode);
        EXPECT_EQ(Get(kField_ChannelSubAudioEnc), c.encoderCode);
        EXPECT_EQ(Get(kField_ChannelSubAudioDecType), c.decoderType) << "only the code changes";
        EXPECT_EQ(Get(kField_ChannelSubAudioEncType), c.encoderType);
    }
}

TEST_F(SubAudioPopupTest, OkWithoutASubAudioTypeEndsAsCancel) {
    const std::vector<std::uint8_t> before = Bytes();
    CChSetupSubAudio popup(image, kChannel, false);
    // OK is pressed with an empty list: there is no code to store, so DoModal reports a cancel and
    // the image stays as it was.
    modal.Expect(CChSetupSubAudio::IDD, [&](CDialog& d) { PressOk(d); });
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(SubAudioPopupTest, ScreenshotsOfTheToneAndCodeLists) {
    Set(kField_ChannelSubAudioDecType, 1);
    Set(kField_ChannelSubAudioDec, 1000);
    Set(kField_ChannelSubAudioEncType, 2);
    Set(kField_ChannelSubAudioEnc, 0023);
    // The decoder was given a tone and the encoder a DCS code, so the two passes picture one list
    // of each kind.
    for (bool decoder : {true, false}) {
        CChSetupSubAudio popup(image, kChannel, decoder);
        modal.Expect(CChSetupSubAudio::IDD, [&](CDialog& d) {
            Shoot(d, decoder ? "subaudio_ctcss" : "subaudio_dcs");
            UserInput::Focus(List(d));
            // Focusing the list asks the host for help. The id differs between decoder and encoder
            // in its first part, and the last entry is read because earlier focus changes may have
            // been recorded too.
            EXPECT_EQ(host.help.back(), MakeRid(decoder ? 3 : 4, 227, 1153));
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(popup.DoModal(), IDCANCEL);
    }
}

// The lists scroll sideways a column at a time: every column the list
// shows is whole, and so is every code in it.
TEST_F(SubAudioPopupTest, TheListsShowWholeColumnsOfWholeCodes) {
    const struct {
        const char* what;
        std::uint32_t type, code;
    } lists[] = {{"CTCSS tones", 1, 1000}, {"DCS codes", 2, 0023}};
    ASSERT_EQ(std::size(lists), 2u);
    for (const auto& l : lists) {
        SCOPED_TRACE(l.what);
        Set(kField_ChannelSubAudioDecType, l.type);
        Set(kField_ChannelSubAudioDec, l.code);
        CChSetupSubAudio popup(image, kChannel, true);
        modal.Expect(CChSetupSubAudio::IDD, [&](CDialog& d) {
            // The checks need item positions, which come from the Qt widget behind the list
            // control.
            auto* view = static_cast<QListWidget*>(List(d)->GetWidget());
            const QRect viewport = view->viewport()->rect();
            const QFontMetrics metrics(view->font());
            int shown = 0;
            for (int row = 0; row < view->count(); ++row) {
                // The item's rectangle is in viewport coordinates, so a column scrolled out of
                // view does not intersect the viewport and is skipped.
                const QRect item = view->visualItemRect(view->item(row));
                if (!item.intersects(viewport))
                    continue;
                ++shown;
                // Its text from the column's left edge to its end lies in the list.
                const QString text = view->item(row)->text();
                const int textEnd = item.left() + metrics.horizontalAdvance(text);
                EXPECT_GE(item.left(), viewport.left()) << text.toStdString();
                // QRect::right() is the last pixel inside, not the edge after it. In a viewport
                // 200 pixels wide starting at 0 it is 199, while text that just fits ends at 200.
                EXPECT_LE(textEnd, viewport.right() + 1) << text.toStdString();
                // The text must also fit its own column, or it would run into the next one or be
                // cut short.
                EXPECT_LE(metrics.horizontalAdvance(text), item.width()) << text.toStdString();
            }
            // The checks above run for visible items alone, so without this count a list showing
            // nothing would pass.
            EXPECT_GT(shown, 10);
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(popup.DoModal(), IDCANCEL);
    }
}

} // namespace
