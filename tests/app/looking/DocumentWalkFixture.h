#pragma once
// HS730 started on a document of the walks over every window: the new
// document, the new document with channel 1 in use, or a random document of
// a radio variant (RandomDocument.h); what the document holds (its image,
// its tags and the modified flag) kept, put back and compared; and the
// windows a walk opens: each registered screen, Channel Information.
#include "MainWindowFixture.h"

#include "app/commands/SettingsCommands.h"
#include "app/document/SettingsUploadNeverReads.h"
#include "app/frame/CHestaraView.h"
#include "channels/cells/ChannelCellColumns.h"
#include "looking/RandomDocument.h"

#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct DocumentCase {
    const char* what;
    const char* file;
    bool channel1InUse;
    unsigned seed; // 0: the file as it is; else a random document of its radio
};

inline void PrintTo(const DocumentCase& document, std::ostream* out) {
    *out << document.what;
}

class DocumentWalkFixture : public MainWindowFixture {
protected:
    using Bytes = std::vector<std::uint8_t>;

    struct DocumentState {
        Bytes image;
        Bytes tags;
        bool modified = false;
    };

    void SetUp() override {
        MainWindowFixture::SetUp();
        // Answered should they come: the notice of an OK that changed
        // settings no file keeps, and that of a group without channels.
        messageBoxes.AnswerEvery("These settings are not saved in the data file and are not written to the "
                                 "radio; they are kept only while this document stays open.",
                                 IDOK);
        messageBoxes.AnswerEvery("Set CH Count in Group Allocation window.", IDOK);
        // A walk opens and closes windows thousands of times, and each close
        // stores their places and widths, a save of the settings file each:
        // held, the file is saved once, at the end. The walks look at the
        // document, not at the settings.
        settings = std::make_unique<ProfileWriteScope>();
    }
    void TearDown() override {
        settings.reset();
        MainWindowFixture::TearDown();
    }

    void StartWith(const DocumentCase& document) {
        ASSERT_TRUE(Start({dir.File(document.file)}));
        if (document.channel1InUse)
            SwitchChannel1On();
        if (document.seed != 0)
            TakeRandomDocument(document.seed);
    }

    // The document made a random one of its radio, as an Upload brings it;
    // the settings no Upload reads stay random too, as a file that holds
    // them gives them, so that their screens are walked on random values.
    void TakeRandomDocument(unsigned seed) {
        RadioImageHolder copy = Doc()->MakeWorkingCopy();
        MakeRandomDocument(copy, seed);
        Doc()->TakeUploadedImage(copy);
        RadioImageHolder taken = Doc()->MakeWorkingCopy();
        for (const std::uint16_t id : SettingsUploadNeverReads().Ids())
            std::memcpy(GetDataAddr(id, taken.Image()), GetDataAddr(id, copy.Image()),
                        FindDataType(id)->size);
        Doc()->PutBackWorkingCopy(taken);
        g_MainView->UpdateAllPanes();
        UserInput::ProcessEvents();
    }

    DocumentState State() {
        const RadioDataImage* image = Doc()->GetWorkingImage();
        DocumentState state;
        state.image.assign(image->bytes, image->bytes + RadioDataImage::kSize);
        // The tag numbers screens hand out while they show are no setting.
        std::memset(state.image.data() + RadioDataImage::kTagReferenceOffset, 0,
                    RadioDataImage::kTagReferenceSize);
        state.tags.assign(Doc()->GetWorkingTags()->bytes,
                          Doc()->GetWorkingTags()->bytes + TagDataBuffer::kSize);
        state.modified = Doc()->IsModified() != FALSE;
        return state;
    }

    // With refresh false the panes go on showing what they show: a walk
    // goes on over them.
    void Restore(const DocumentState& state, bool refresh = true) {
        RadioDataImage* image = Doc()->GetWorkingImage();
        const std::size_t references = RadioDataImage::kTagReferenceOffset;
        std::memcpy(image->bytes, state.image.data(), references);
        std::memcpy(image->bytes + references + RadioDataImage::kTagReferenceSize,
                    state.image.data() + references + RadioDataImage::kTagReferenceSize,
                    RadioDataImage::kSize - references - RadioDataImage::kTagReferenceSize);
        std::memcpy(Doc()->GetWorkingTags()->bytes, state.tags.data(), TagDataBuffer::kSize);
        Doc()->SetModifiedFlag(state.modified ? TRUE : FALSE);
        if (!refresh)
            return;
        g_MainView->UpdateAllPanes();
        UserInput::ProcessEvents();
    }

    // Where two images differ: how many bytes, and the first few of them.
    static std::string Differences(const Bytes& expected, const Bytes& found, std::size_t tagStart) {
        // Most comparisons find none: the walk compares after every step.
        if (expected == found)
            return {};
        std::ostringstream text;
        int count = 0;
        for (std::size_t i = 0; i < expected.size() && i < found.size(); ++i)
            if (expected[i] != found[i] && ++count <= 4)
                text << (i >= tagStart ? " tag byte " : " byte ") << (i >= tagStart ? i - tagStart : i) << " "
                     << int{expected[i]} << "->" << int{found[i]};
        return count == 0 ? std::string() : std::to_string(count) + " bytes:" + text.str();
    }

    // How the document found differs from the one expected, image, tags
    // and modified flag; empty when it does not.
    static std::string Differences(const DocumentState& expected, const DocumentState& found) {
        Bytes before = expected.image, after = found.image;
        before.insert(before.end(), expected.tags.begin(), expected.tags.end());
        after.insert(after.end(), found.tags.begin(), found.tags.end());
        std::string line = Differences(before, after, RadioDataImage::kSize);
        if (expected.modified != found.modified)
            line += std::string(line.empty() ? "" : "; ") + "modified " + (found.modified ? "yes" : "no") +
                    " where " + (expected.modified ? "yes" : "no") + " was expected";
        return line;
    }

    // Channel Information of channel 1, from the channel grid's CH Info cell.
    void OpenChannelInformation() {
        // The panes are made anew whenever the document is put back, in
        // the arrangement of the group they show.
        ShowChannelListArrangement();
        ChannelList* channels = Channels();
        if (channels == nullptr)
            return;
        CVSFlexGrid* grid = channels->Grid();
        UserInput::Focus(grid);
        grid->SetRow(grid->GetFixedRows());
        grid->SetCol(ChannelColumn::kInfo);
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Space);
    }

    std::unique_ptr<ProfileWriteScope> settings;
};
