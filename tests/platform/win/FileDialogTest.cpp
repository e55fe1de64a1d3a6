/*
 * Checks the file dialog from filter strings to the returned path, and the clipboard calls. Most
 * of the path handling is tested with a responder that answers in place of a dialog, so nothing is
 * shown and the request can be inspected. Two tests remove the responder and drive the real Qt
 * dialog from a timer, because DoModal blocks until that dialog closes.
 */
#include "platform/win/dialogs/CFileDialog.h"
#include "platform/win/dialogs/FileFilter.h"
#include "platform/win/dialogs/HiddenFilesFilter.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/testing/WindowTest.h"

#include "support/TempDir.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTimer>

#include <fstream>

namespace {

using FileDialogTest = WindowTest;

TEST(FileFilterTest, PlatformFilterStringsBecomeCaseInsensitiveQtFilters) {
    // Descriptions and patterns alternate between bars, and semicolons separate patterns within
    // one entry.
    auto entries = FileFilter::Parse("HS730 Files (*.h730)|*.h730|Text|*.txt;*.log|All Files (*.*)|*.*||");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].description, "HS730 Files (*.h730)");
    EXPECT_EQ(entries[1].patterns, (std::vector<std::string>{"*.txt", "*.log"}));
    QStringList qt = FileFilter::ToQtFilters(entries);
    // Each letter becomes a pair of both cases, so h turns into [hH], while digits stay. "*.*"
    // turns into "*", which also matches names without a dot.
    EXPECT_EQ(qt[0].toStdString(), "HS730 Files (*.h730) (*.[hH]730)");
    EXPECT_EQ(qt[2].toStdString(), "All Files (*.*) (*)");
    EXPECT_TRUE(FileFilter::Parse("").empty());
    EXPECT_EQ(FileFilter::Parse("Data|*.f730").size(), 1u); // without the closing "||"
}

TEST_F(FileDialogTest, ResponderAnswerGetsTheDefaultExtension) {
    CFileDialog save(FALSE, "h730", "Radio1", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                     "HS730 Files (*.h730)|*.h730||");
    save.m_ofn.lpstrInitialDir = "C:\\Data\\Radios";
    // The answer has no extension, so the default "h730" is appended, and the getters below split
    // the completed path.
    fileDialogs.Answer("/tmp/radios/Base");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/tmp/radios/Base.h730");
    EXPECT_EQ(save.GetFileName(), "Base.h730");
    EXPECT_EQ(save.GetFileTitle(), "Base");
    EXPECT_EQ(save.GetFileExt(), "h730");
    EXPECT_EQ(save.GetFolderPath(), "/tmp/radios");
    const FileDialogRequest& request = fileDialogs.Records().back();
    EXPECT_FALSE(request.open);
    // The request carries the folder with forward slashes, though it was set with backslashes.
    EXPECT_EQ(request.initialDir, "C:/Data/Radios");
    EXPECT_EQ(request.flags, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);

    CFileDialog open(TRUE, "h730", "", OFN_FILEMUSTEXIST, "HS730 Files (*.h730)|*.h730||");
    fileDialogs.Cancel();
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    // After cancelling, the path is empty, so callers must check DoModal's result before using it.
    EXPECT_EQ(open.GetPathName(), "");
}

// The real dialog: a name typed without extension in a save dialog.
TEST_F(FileDialogTest, QtDialogReturnsTheTypedNameWithTheDefaultExtension) {
    // Without a responder DoModal opens the real dialog.
    SetFileDialogResponder(nullptr);
    TempDir dir;
    CFileDialog save(FALSE, "h730", "", OFN_OVERWRITEPROMPT,
                     "HS730 Files (*.h730)|*.h730|All Files (*.*)|*.*||");
    save.m_ofn.lpstrInitialDir = dir.Path();
    // The index counts from 1, so 2 selects "All Files". The default extension is added even under
    // that filter, as the name checked below shows.
    save.m_ofn.nFilterIndex = 2;
    // The timer has to be started before DoModal; it fires inside the dialog's own event loop,
    // when the dialog is the active modal widget.
    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedNameFilter().toStdString(), "All Files (*.*)");
        QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("Repeater");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetFileName(), "Repeater.h730");
    EXPECT_EQ(save.m_ofn.nFilterIndex, 2u);
}

// A file the program hides (its own profile among the language files) is
// not listed; the rest of the folder is.
TEST_F(FileDialogTest, AHiddenPathIsNotListed) {
    QStandardItemModel files;
    for (const char* path : {"/data/HS730.xml", "/data/de.xml", "/data/sub/../fr.xml"}) {
        auto* item = new QStandardItem(QString(path).section('/', -1));
        item->setData(QString(path), QFileSystemModel::FilePathRole);
        files.appendRow(item);
    }
    // The hidden path is written with "/./" and still matches "/data/HS730.xml", so paths are
    // compared by the place they name, not by spelling. Of three rows, two remain.
    HiddenFilesFilter filter({"/data/./HS730.xml"}, nullptr);
    filter.setSourceModel(&files);
    ASSERT_EQ(filter.rowCount(), 2);
    EXPECT_EQ(filter.index(0, 0).data().toString().toStdString(), "de.xml");
    EXPECT_EQ(filter.index(1, 0).data().toString().toStdString(), "fr.xml");

    SetFileDialogResponder(nullptr);
    TempDir dir;
    CFileDialog open(TRUE, "xml", "", OFN_FILEMUSTEXIST, "XML|*.xml||");
    open.m_ofn.lpstrInitialDir = dir.Path();
    // The file is not created: what is checked is that hiding a path gives the dialog the filter
    // as its proxy model.
    open.HidePath(dir.File("HS730.xml"));
    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(dynamic_cast<HiddenFilesFilter*>(dialog->proxyModel()), nullptr);
        QMetaObject::invokeMethod(dialog, "reject");
    });
    EXPECT_EQ(open.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, ClipboardTextSequence) {
    // Writing needs the clipboard open: a second open fails meanwhile, and setting text after
    // closing is refused and leaves the earlier text in place.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)); // already open
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_TRUE(SetClipboardText("CH 1\tRX 146.52000"));
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(SetClipboardText("closed"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardText(), "CH 1\tRX 146.52000");
}

} // namespace
