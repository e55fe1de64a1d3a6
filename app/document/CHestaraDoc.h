#pragma once
// HS730's one document: one radio. The working image every pane and dialog
// edits, the reference copy taken at each successful load and save, and the
// legacy image of the alignment templates. The document is modified when it
// has no path or when the working image (tags included) differs from the
// reference. It loads and saves the data files by extension, chooses the
// start-up content, applies the narrowband rule on load and save, and runs
// the File commands and the file conversions that do not touch the images.
#include "app/document/DocumentImages.h"
#include "data/image/EditCopy.h"
#include "platform/win/framework/CDocument.h"

#include <string>

// The file named on this start's command line (empty when none); the
// document's constructor opens it.
extern std::string g_CommandLineFile;

class CHestaraDoc : public CDocument {
    HS_DECLARE_DYNCREATE(CHestaraDoc)

public:
    // A radio exchange that left in the document what no file holds yet.
    enum class RadioUpdate { None, Download, Maintenance };

    // What UpdateAllViews tells the document's views. The view that keeps
    // the panes rebuilds all of them from the image; the others leave their
    // panes to it.
    enum ViewHint : LPARAM {
        // The working image changed under the panes.
        kHintImageChanged = 1,
        // Another content replaced the image: the grids also start again at
        // their first cells.
        kHintContentReplaced = 2,
        // An edit the panes wrote was undone: the image is what they showed
        // before it, and they show it again where the user was.
        kHintEditUndone = 3,
    };

    // Loads the start-up content: the command-line file, the default data
    // file of the profile's radio, or the fallback default file.
    CHestaraDoc();
    ~CHestaraDoc() override;

    void Serialize(ByteArchive& archive) override;
    // The title is the full path name; "<none>" for an empty text or "<none>".
    // After a radio update it also says which exchange changed the content.
    void SetTitle(const std::string& title) override;
    // A default data file never becomes the document's file: the document
    // then stays untitled ("<none>"), so that no save writes over it.
    void SetPathName(const std::string& path, BOOL addToMRU = TRUE) override;
    // True without a path, unless the content is a default data file's as
    // it was read; true in any case once the images differ from the reference.
    BOOL IsModified() override;
    void SetModifiedFlag(BOOL modified = TRUE) override;
    BOOL OnNewDocument() override;
    // The framework's check that the file opens, then the loader with the
    // narrowband caution; on success the panes refreshed and the overwrite
    // flags cleared.
    BOOL OnOpenDocument(const std::string& path) override;
    // Before the document is closed or replaced: PromptSaveChanges.
    BOOL SaveModified() override;

    // Whether a load shows the narrowband caution for the wide channels the
    // rule narrows in the file as read: every file the user names does (File
    // > Open, the recent files, the command line, a file handed over by a
    // later start); a default data file does not.
    enum class NarrowbandCaution { Silent, Shown };

    // Reads the file into a scratch image and, when the reader returns 1,
    // makes it the working image and the reference, with its channels put
    // right (RepairChannels), the new document's values of the settings no Upload reads
    // that the file lacks (GiveSettingsUploadNeverReads) and the path as
    // the document's (entering the recent files with addToRecent). A file
    // whose blocks were not all read whole is opened only when the user
    // agrees (else kDataFileDeclined). Returns the reader's result; on any
    // other result the document is untouched.
    int LoadDataFile(const std::string& path, int addToRecent,
                     NarrowbandCaution caution = NarrowbandCaution::Silent);
    int OpenDataFile(const std::string& path, int addToRecent,
                     NarrowbandCaution caution = NarrowbandCaution::Silent) {
        return LoadDataFile(path, addToRecent, caution);
    }
    // "Do you want to save changes ?" when modified, the one form of the
    // question wherever unsaved changes would be replaced (after a radio
    // update, below the words on what it changed); false for Cancel and for
    // Yes when the save did not write the file.
    bool PromptSaveChanges();
    // File > Save (Save As without a path); true when the file was written.
    bool SaveDocumentFile();

    // File commands. They come from the main window's menu, and from a
    // pane's keys (Ctrl+N, Ctrl+O, Ctrl+S) past the main window: each first
    // ends the edits open in the main window as Tab ends them, and
    // does nothing when a screen refuses the typed text (it has said why).
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // Conversions of files that are not the document's.
    void ConvertPlainFixedData();
    void ConvertScrambledFixedData();
    void ImportDisplayFont();

    // A private copy of the working image with a copy of its tags and its
    // flags, for a job to run on; the document is untouched until it takes
    // the copy back.
    RadioImageHolder MakeWorkingCopy();
    // The same for a screen to edit: the inputs of the windows opened over
    // it are judged on it (EditCopy).
    EditCopy MakeEditCopy() { return EditCopy(m_images.Working()); }
    // The copy's bytes over the working image, which keeps its own tag
    // buffer; with withTags the copy's tags over the working tags too, when
    // the edit is taken whole: every block it changed is one the document
    // holds, and it read none the document lacks. The changed types become
    // selected, so the next save writes them (CommitRadioImage). Returns what
    // refused it, for the caller to tell the user (TellChangesNotKept).
    [[nodiscard]] EditRefusal CommitWorkingCopy(const EditCopy& copy, bool withTags);
    // The copy's bytes and flags over the working image, which keeps its own
    // tag buffer: what the copy holds is the document's as it stands, not an
    // edit of it.
    void PutBackWorkingCopy(const RadioImageHolder& copy);
    // The image an Upload read, tags included, becomes the document's, which
    // no longer comes from a file. The flags stay as the read left them (the
    // types it read are selected, less those the radio refused, which are
    // not held), but for the settings no Upload reads: they keep the
    // document's values where it held them and take the new document's
    // where it did not, held and selected (GiveSettingsUploadNeverReads).
    void TakeUploadedImage(const RadioImageHolder& copy);
    // The content no longer comes from a file: no path, title "<none>".
    void DetachFromFile();
    // The edits the main window's panes wrote straight into the working
    // image since the document last took it (DocumentImages::SettleEdits):
    // the main frame asks after every piece of input it handled and before
    // every command. An edit of blocks the document holds is kept and saved;
    // one that reached a block it does not hold is undone whole, the panes
    // show what the document holds, and the user is told why and what to do
    // (TellChangesNotKept). False when an edit was undone.
    bool TakeDirectEdits();
    // The result of a radio exchange that succeeded, as PutBackWorkingCopy:
    // the job decided the copy's flags. When it changed the image, the title
    // and the save questions say so until the document is saved, reloaded or
    // replaced.
    void TakeRadioResult(const RadioImageHolder& copy, RadioUpdate update);
    RadioUpdate GetRadioUpdate() const { return m_radioUpdate; }
    // The words on the radio update that go ahead of a save question, as a
    // line of their own; empty without one.
    std::string RadioUpdateNote() const;

    // Which content the document holds: another number once a file opened,
    // a new document or a radio read replaced it (DocumentImages::Content).
    // A screen opened on the document takes its copy back only into the
    // content it was opened on.
    unsigned Content() const { return m_images.Content(); }

    RadioDataImage* GetWorkingImage() { return m_images.Working(); }
    TagDataBuffer* GetWorkingTags() { return m_images.WorkingTags(); }
    LegacyDataImage* GetLegacyImage() { return m_images.Legacy(); }
    // False when no start-up file could be loaded and the user was told
    // that the program lacks its default file.
    bool IsStartupFileLoaded() const { return m_startupFileLoaded; }
    const std::string& GetLastFilePath() const { return m_lastFilePath; }
    // The path last chosen for Export to File; its dialog starts in its folder.
    std::string& LastExportPath() { return m_lastExportPath; }

private:
    // The main window's open edits ended and its direct edits taken; false
    // when the command that asks is not to go on.
    bool MainWindowEditsEnded();
    bool SaveAs();
    bool WriteTo(const std::string& path);
    // The panes show the image again and the grids go to their first cells.
    void AfterFileChange();
    // The panes show the image as the save left it (the zone selection and
    // the narrowband rule may change it); the keyboard stays where it was.
    void AfterSave();
    // The content is now a file's (or a radio's read whole): no radio update.
    void ForgetRadioUpdate() { m_radioUpdate = RadioUpdate::None; }

    std::string m_startupFilePath;
    DocumentImages m_images;
    std::string m_lastFilePath;
    std::string m_lastExportPath;
    bool m_startupFileLoaded = true;
    // The content came from a default data file and has no file of its own.
    bool m_fromDefaultFile = false;
    RadioUpdate m_radioUpdate = RadioUpdate::None;
    // The title without the words on a radio update.
    std::string m_fileTitle;
};
