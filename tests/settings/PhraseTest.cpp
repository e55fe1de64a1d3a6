// The tone-preview player on the null wave output: which files it takes,
// and that a loaded sample plays whole, once, with one done notice.
#include "platform/win/frames/FrameworkWindowClass.h"
#include "platform/win/sound/WaveOut.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "settings/tones/CPhrase.h"
#include "settings/tones/ToneSample.h"

#include "SettingsFixture.h"

#include "support/SparseFile.h"
#include "support/TempDir.h"

#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Lowest byte first, as RIFF files store numbers: 200000 is 0x00030D40 and becomes 40 0D 03 00.
// The braces build the string from four characters, so zero bytes are kept.
std::string U32(std::uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

std::string U16(std::uint16_t v) {
    return {char(v & 0xFF), char(v >> 8)};
}

// The size field counts the body alone, and an odd body gets one padding byte after it. "abc" thus
// has size 3 but takes 12 bytes with its header.
std::string Chunk(const std::string& id, const std::string& body) {
    std::string chunk = id + U32(static_cast<std::uint32_t>(body.size())) + body;
    return body.size() % 2 ? chunk + '\0' : chunk;
}

// A "fmt " body: tag, channels, rate, bits; 18 bytes when extended.
std::string Fmt(std::uint16_t tag = 1, std::uint16_t channels = 1, std::uint16_t bits = 8,
                bool extended = false, std::uint32_t rate = 200000) {
    // Bytes per sample frame: 1 for 8-bit mono, 2 for 16-bit mono or 8-bit stereo. Header fields
    // stay consistent with each other, so a refused format is refused for its own sake.
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    std::string body = U16(tag) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits);
    // The extension is a 16-bit length of zero, which brings the body from 16 to 18 bytes.
    return Chunk("fmt ", extended ? body + U16(0) : body);
}

// The values go 1, 8, 15 and so on, modulo 256, and repeat only after 256 samples. A lost, doubled
// or misplaced stretch therefore changes the comparison in most positions, which a constant tone
// would hide.
std::string Samples(std::size_t count) {
    std::string samples;
    for (std::size_t i = 0; i < count; ++i)
        samples += static_cast<char>(i * 7 + 1);
    return samples;
}

std::string Data(std::size_t count) {
    return Chunk("data", Samples(count));
}

// The RIFF size leaves out its own first eight bytes: it is 4 for "WAVE" plus the chunks, or the
// file size minus 8.
std::string Riff(const std::string& chunks) {
    return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// A header without a body, whose size may be false; Chunk() can only write true ones.
std::string RawChunk(const std::string& id, std::uint32_t size) {
    return id + U32(size);
}

// A hidden window that counts the player's notices.
class Owner : public CWnd {
public:
    // The player reports by window messages, so a real window is needed to receive them, though it
    // is never shown here. The handlers are in place before the window exists.
    Owner() {
        ON_MESSAGE(WM_PHRASE_PLAYING, &Owner::OnPlaying);
        ON_MESSAGE(WM_PHRASE_DONE, &Owner::OnDone);
        CREATESTRUCT cs;
        cs.lpszClass = "AfxWnd";
        FrameworkWindowClass::CreateWindowFor(this, new QWidget(nullptr, Qt::Window),
                                              FrameworkWindowClass::Plain(), cs, 0);
    }
    ~Owner() override { DestroyWindow(); }
    LRESULT OnPlaying(WPARAM, LPARAM) { return ++playing, 0; }
    LRESULT OnDone(WPARAM, LPARAM) { return ++done, 0; }
    int playing = 0;
    int done = 0;
};

class PhraseTest : public WindowTest {
protected:
    void SetUp() override {
        // The null output has to be chosen before the first Play(), and its record cleared so that
        // counts from an earlier test do not add up.
        UseNullWaveOutDevice(true);
        ClearNullWaveOutRecord();
        player.SetOwner(&owner);
    }
    void TearDown() override {
        UseNullWaveOutDevice(false);
        WindowTest::TearDown();
    }
    BOOL LoadBytes(const std::string& bytes) { return player.Load(dir.Write("tone.wav", bytes), FALSE); }
    // Runs events until the owner heard of the end of the play just started,
    // then a little longer, so that a second done notice would have arrived too.
    void PlayToEnd() {
        // The count is taken on entry, so call this straight after Play(), before any events run;
        // a done notice handled earlier would already be counted and the wait would fail.
        const int before = owner.done;
        ASSERT_TRUE(UserInput::WaitUntil([&] { return owner.done > before; }));
        UserInput::WaitUntil([] { return false; }, 50);
    }

    TempDir dir;
    Owner owner;
    CPhrase player;
};

struct FileCase {
    const char* name;
    std::string bytes;
    BOOL loaded;
};

TEST_F(PhraseTest, TakesOnlyWellFormedEightBitMonoPcm) {
    const std::string wave = Riff(Fmt() + Data(10));
    std::string longerRiff = wave;
    // Bytes 4 to 7 are the RIFF size. The file has 54 bytes and a true size of 46; here it claims
    // 47, one byte more than there is. The value 4 below claims too little, which is accepted.
    longerRiff.replace(4, 4, U32(static_cast<std::uint32_t>(wave.size() - 8 + 1)));
    std::string shorterRiff = wave;
    shorterRiff.replace(4, 4, U32(4));
    // The sizes of 0xFFFFFFF0 test the arithmetic: added to a position in 32 bits they wrap round,
    // 20 + 0xFFFFFFF0 giving 4, so a careless end check would take the chunk for one that fits.
    const FileCase cases[] = {
        {"fmt of 16 bytes", wave, TRUE},
        {"fmt of 18 bytes", Riff(Fmt(1, 1, 8, true) + Data(10)), TRUE},
        {"odd chunk before fmt", Riff(Chunk("LIST", "abc") + Fmt() + Data(10)), TRUE},
        {"RIFF size below the file", shorterRiff, TRUE},
        {"16-bit", Riff(Fmt(1, 1, 16) + Data(10)), FALSE},
        {"stereo", Riff(Fmt(1, 2) + Data(10)), FALSE},
        {"not PCM", Riff(Fmt(3) + Data(10)), FALSE},
        {"fmt after data", Riff(Data(10) + Fmt()), FALSE},
        {"RIFF size beyond the file", longerRiff, FALSE},
        {"no data chunk", Riff(Fmt()), FALSE},
        {"nothing after WAVE", Riff(""), FALSE},
        {"not RIFF", "RIFX" + wave.substr(4), FALSE},
        {"fmt shorter than 16", Riff(Chunk("fmt ", "0123456789") + Data(10)), FALSE},
        {"data beyond the file", Riff(Fmt() + RawChunk("data", 11) + Samples(10)), FALSE},
        {"huge chunk size", Riff(RawChunk("junk", 0xFFFFFFF0u) + Fmt() + Data(10)), FALSE},
        {"huge data size", Riff(Fmt() + RawChunk("data", 0xFFFFFFF0u) + Samples(10)), FALSE},
        {"huge fmt size", Riff(RawChunk("fmt ", 0xFFFFFFF0u) + Fmt() + Data(10)), FALSE},
    };
    for (const FileCase& c : cases)
        EXPECT_EQ(LoadBytes(c.bytes), c.loaded) << c.name;
    EXPECT_FALSE(player.Load(dir.File("missing.wav"), FALSE));
    // A gigabyte is no tone sample: refused unread.
    EXPECT_FALSE(player.Load(MakeSparseFile(dir.File("huge.wav")), FALSE));
}

TEST_F(PhraseTest, EmptyDataIsDoneAtOnceWithoutOpeningTheOutput) {
    ASSERT_TRUE(LoadBytes(Riff(Fmt() + Data(0))));
    // Play() still succeeds and the owner still gets its notice, so a caller waiting for the end
    // is not left waiting.
    EXPECT_TRUE(player.Play());
    UserInput::ProcessEvents();
    EXPECT_EQ(owner.done, 1);
    EXPECT_EQ(LastNullWaveOutRecord().opens, 0);
}

TEST_F(PhraseTest, PlaysEverySampleOnceWithOneDoneNotice) {
    // One sample, then lengths at and just past 2000 and 4000, where a player that works in blocks
    // could drop or repeat the last few.
    for (std::size_t count : {1u, 2000u, 2001u, 4000u, 4001u}) {
        ClearNullWaveOutRecord();
        // Reset for each length, or the count of 1 below would hold for the first round only.
        owner.done = 0;
        ASSERT_TRUE(LoadBytes(Riff(Fmt() + Data(count))));
        ASSERT_TRUE(player.Play()) << count;
        PlayToEnd();
        const std::string samples = Samples(count);
        EXPECT_EQ(LastNullWaveOutRecord().played, std::vector<std::uint8_t>(samples.begin(), samples.end()))
            << count;
        EXPECT_EQ(owner.done, 1) << count;
        EXPECT_EQ(LastNullWaveOutRecord().format.nSamplesPerSec, 200000u);
    }
}

TEST_F(PhraseTest, PlayWhilePlayingIsRefusedAndReplayStartsOver) {
    ASSERT_TRUE(LoadBytes(Riff(Fmt() + Data(5000))));
    ASSERT_TRUE(player.Play());
    // The refusal must leave the running play alone: still one notice and exactly 5000 samples.
    EXPECT_FALSE(player.Play());
    PlayToEnd();
    EXPECT_EQ(owner.done, 1);
    EXPECT_EQ(LastNullWaveOutRecord().played.size(), 5000u);

    ASSERT_TRUE(player.Play());
    PlayToEnd();
    EXPECT_EQ(owner.done, 2);
    // The record was not cleared between the plays: opens adds up to 2, while played holds the
    // second play only.
    EXPECT_EQ(LastNullWaveOutRecord().opens, 2);
    const std::string samples = Samples(5000);
    EXPECT_EQ(LastNullWaveOutRecord().played, std::vector<std::uint8_t>(samples.begin(), samples.end()));
}

TEST_F(PhraseTest, LoadWhilePlayingStopsWithoutDoneNotice) {
    // 4000 samples at 8000 a second last half a second, long enough for the next load to come in
    // the middle. The single notice counted below belongs to the second sample, whose 100 bytes
    // are all that is recorded.
    ASSERT_TRUE(LoadBytes(Riff(Fmt(1, 1, 8, false, 8000) + Data(4000))));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(LoadBytes(Riff(Fmt() + Data(100))));
    ASSERT_TRUE(player.Play());
    PlayToEnd();
    EXPECT_EQ(owner.done, 1);
    EXPECT_EQ(LastNullWaveOutRecord().played.size(), 100u);
}

class ToneSampleTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        UseNullWaveOutDevice(true);
        ClearNullWaveOutRecord();
    }
    void TearDown() override {
        UseNullWaveOutDevice(false);
        SettingsFixture::TearDown();
    }
};

TEST_F(ToneSampleTest, PathsOnlyForLabelsThatNameAFileInTheToneFolder) {
    OptionTable tones = MakeOptionTable({{0, "-"}, {1, "A"}, {2, "../up"}, {3, "x/y"}, {4, ""}, {5, "B"}});
    // Key 5 gets a label that differs from its base text; the path must come from the base text,
    // "B.wav" and not "Be.wav".
    tones[5].baseText = "B";
    tones[5].label = "Be";
    const std::string folder = dir.Path() + "/Tone_sample/";
    // An empty path is expected for names with a slash, which could lead out of the folder, for
    // the empty name, and for keys 9 and -1, which the table does not have.
    const struct {
        int key;
        std::string path;
    } cases[] = {{1, folder + "A.wav"}, {5, folder + "B.wav"}, {2, ""}, {3, ""}, {4, ""}, {9, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ToneSamplePath(tones.data(), c.key), c.path) << c.key;
}

TEST_F(ToneSampleTest, PreviewPlaysTheFileOrNamesThePathItMissed) {
    CPhrase player;
    std::filesystem::create_directories(dir.File("Tone_sample"));
    const std::string path = dir.Write("Tone_sample/C.wav", Riff(Fmt() + Data(300)));
    PreviewToneSample(&player, nullptr, path);
    // This player has no owner set, so the end is seen from the recorded samples instead of a done
    // notice.
    ASSERT_TRUE(UserInput::WaitUntil([] { return LastNullWaveOutRecord().played.size() == 300; }));
    EXPECT_TRUE(messageBoxes.Records().empty());

    // The answer must be queued before the call, as the message box comes up inside it.
    messageBoxes.Answer(IDOK);
    const std::string missing = dir.File("Tone_sample/D.wav");
    PreviewToneSample(&player, nullptr, missing);
    EXPECT_EQ(messageBoxes.Last().text, "File not found\nFile path : \n" + missing);
    EXPECT_EQ(messageBoxes.Last().style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
}

} // namespace
