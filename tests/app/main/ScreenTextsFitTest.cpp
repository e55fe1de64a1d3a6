// No label, button, group box or grid header of the program's screens shows
// its text cut: every settings screen as the program opens it, and the main
// window with its panes (the channel grid with every column the radio
// shows, an uploaded radio's DSP firmware showing Allow Interruption) at
// the screen sizes users have, and Select Download. Each text is measured in
// its control's font against the room the control gives it.
#include "app/HestaraApp.h"
#include "app/commands/LinkSettings.h"
#include "app/document/DocumentDataFile.h"
#include "app/frame/CMainFrame.h"
#include "platform/grid/FlexGrid.h"
#include "share/program/HLogPrint.h"

#include "ProgramScreensFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr UINT kSelectDownloadCommand = 32927;
constexpr UINT kSelectDownloadTemplate = 658;

QString WithoutMnemonic(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove('&');
    text.replace(QChar(1), '&');
    return text;
}

// Shown on the screen it belongs to: hidden by nothing but a tab page that
// another tab covers.
bool IsShown(const QWidget* widget, const QWidget* screen) {
    if (widget->isHidden())
        return false;
    for (const QWidget* w = widget->parentWidget(); w && w != screen; w = w->parentWidget())
        if (w->isHidden() && !w->inherits("DialogWidget"))
            return false;
    return true;
}

// What the control needs for its text and what it has; empty when it fits.
std::string Describe(const QWidget* control, const QString& text, QSize need, QSize room) {
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return std::string(control->metaObject()->className()) + " \"" + text.toStdString() + "\" needs " +
           std::to_string(need.width()) + " x " + std::to_string(need.height()) + ", has " +
           std::to_string(room.width()) + " x " + std::to_string(room.height());
}

std::string LabelCut(const QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    // The label's own measure: a wrapping label needs its longest word's
    // width and the height of its lines at its width, any other its text's
    // size (frame included either way).
    const QSize need = label->wordWrap()
                           ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                           : label->sizeHint();
    return Describe(label, label->text(), need, label->size());
}

std::string ButtonCut(const QAbstractButton* button) {
    const QString text = WithoutMnemonic(button->text());
    if (text.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<const QRadioButton*>(button)
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_PushButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics metrics(button->font());
    return Describe(button, text, QSize(metrics.horizontalAdvance(text), metrics.height()), room.size());
}

std::string GroupBoxCut(const QGroupBox* box) {
    const QString text = WithoutMnemonic(box->title());
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(box->font());
    // The title stands inside the box's frame, a little way in from each edge.
    const QSize room(box->width() - 2 * metrics.averageCharWidth(), box->height());
    return Describe(box, text, QSize(metrics.horizontalAdvance(text), metrics.height()), room);
}

// The header rows' cells as the grid paints them: each shown cell, a
// merged range once, every line of its caption within the range.
std::vector<std::string> HeaderCuts(const FlexGrid* grid) {
    std::vector<std::string> cuts;
    std::vector<GridRange> measured;
    const QFontMetrics metrics(grid->font());
    for (int row = 0; row < grid->FixedRows(); ++row) {
        for (int col = 0; col < grid->Cols(); ++col) {
            if (grid->RowAxis().Pixels(row) == 0 || grid->ColAxis().Pixels(col) == 0)
                continue;
            const GridRange range = grid->MergedRange(row, col);
            if (std::find(measured.begin(), measured.end(), range) != measured.end())
                continue;
            measured.push_back(range);
            const QString text = grid->DisplayText(grid->TextMatrix(range.row1, range.col1));
            if (text.isEmpty())
                continue;
            const int width = grid->ColAxis().Start(range.col2 + 1) - grid->ColAxis().Start(range.col1);
            const int height = grid->RowAxis().Start(range.row2 + 1) - grid->RowAxis().Start(range.row1);
            const QStringList lines = text.split('\n');
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // The grid paints a cell's text 2 pixels in from either side.
            const std::string cut = Describe(grid, text, QSize(widest, metrics.height() * lines.size()),
                                             QSize(width - 5, height - 1));
            if (!cut.empty())
                cuts.push_back(cut + " (header " + std::to_string(row) + "," + std::to_string(col) + ")");
        }
    }
    return cuts;
}

std::vector<std::string> CutTexts(const QWidget* screen) {
    std::vector<std::string> cuts;
    for (const QWidget* control : screen->findChildren<QWidget*>()) {
        if (!IsShown(control, screen))
            continue;
        std::string cut;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            cut = LabelCut(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            cut = ButtonCut(button);
        else if (const auto* box = qobject_cast<const QGroupBox*>(control))
            cut = GroupBoxCut(box);
        else if (const auto* grid = qobject_cast<const FlexGrid*>(control))
            for (const std::string& header : HeaderCuts(grid))
                cuts.push_back(header);
        if (!cut.empty())
            cuts.push_back(cut);
    }
    return cuts;
}

class ScreenTextsFitTest : public ProgramScreensFixture {
protected:
    void SetUp() override {
        ProgramScreensFixture::SetUp();
        std::filesystem::copy_file(HS_DEFAULT_FILES_DIR "/default_kpr480ua.h730",
                                   dir.File("default_kpr480ua.h730"));
        std::filesystem::create_directory(dir.File("run"));
        ::chmod(dir.File("run").c_str(), 0700);
        g_ComPort = 1;
        g_ComType = 1;
        g_BaudRate = 460800;
    }
    void Note(const std::string& where, const QWidget* screen) {
        for (const std::string& cut : CutTexts(screen))
            cuts.push_back(where + ": " + cut);
    }
    std::string All() const {
        std::string all;
        for (const std::string& cut : cuts)
            all += cut + "\n";
        return all;
    }

    std::vector<std::string> cuts;
};

TEST_F(ScreenTextsFitTest, NoLabelButtonOrHeaderOfASettingsScreenIsCut) {
    int measured = 0;
    ForEachSettingsScreen([&](UINT command, CDialog& screen) {
        Note(std::to_string(command) + " " + screen.GetWindowText(), screen.GetWidget());
        ++measured;
    });
    EXPECT_GE(measured, 35);
    EXPECT_TRUE(cuts.empty()) << All();
}

TEST_F(ScreenTextsFitTest, NoLabelOrHeaderOfTheMainWindowOrSelectDownloadIsCut) {
    // A radio as an Upload leaves it: DSP firmware 1.00.00.00 shows the
    // Allow Interruption column.
    constexpr std::size_t kDspVersion = 119088;
    const unsigned char version[] = {0x01, 0x00, 0x00, 0x00};
    std::copy(std::begin(version), std::end(version), holder.Image()->bytes + kDspVersion);
    const std::string uploaded = dir.File("uploaded.h730");
    ASSERT_EQ(WriteDocumentDataFile(uploaded, holder.Image()), 1);

    HestaraApp app;
    app.m_instanceFolder = dir.File("run");
    app.m_pszExeName = GetModuleBaseName();
    ASSERT_TRUE(app.InitInstance());
    auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(app.OpenDocumentFile(uploaded), nullptr);
    UserInput::ProcessEvents();
    const QSize sizes[] = {{1024, 768}, {1600, 1000}};
    ASSERT_EQ(std::size(sizes), 2u);
    for (const QSize& size : sizes) {
        frame->ShowWindow(SW_SHOWNORMAL);
        frame->MoveWindow(0, 0, size.width(), size.height());
        UserInput::ProcessEvents();
        // The channel grid and the group list beside it are among what is measured.
        ASSERT_GE(frame->GetWidget()->findChildren<FlexGrid*>().size(), 2);
        Note("main window at " + std::to_string(size.width()) + " x " + std::to_string(size.height()),
             frame->GetWidget());
    }
    modal.Expect(kSelectDownloadTemplate, [&](CDialog& dialog) {
        UserInput::ProcessEvents();
        Note("Select Download", dialog.GetWidget());
        dialog.EndDialog(IDCANCEL);
    });
    frame->SendMessage(WM_COMMAND, kSelectDownloadCommand);
    UserInput::ProcessEvents();
    EXPECT_EQ(modal.Handled(), 1);
    frame->DestroyWindow();
    app.ExitInstance();
    HLogPrint::ResetLog();
    EXPECT_TRUE(cuts.empty()) << All();
}

} // namespace
