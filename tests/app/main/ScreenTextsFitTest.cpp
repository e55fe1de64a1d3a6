// No label, button, group box or grid header of the program's screens shows
// its text cut: every settings screen as the program opens it, and the main
// window with its panes (the channel grid with every column the radio
// shows, an uploaded radio's DSP firmware showing Allow Interruption) at
// the screen sizes users have, and Select Download; in English and in a
// language whose texts are longer (each two characters). Each text is
// measured in the font it shows in against the room the control gives it;
// one cut to fit has its whole text as the tooltip.
#include "app/HestaraApp.h"
#include "app/commands/LinkSettings.h"
#include "app/document/DocumentDataFile.h"
#include "app/frame/CMainFrame.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/classes/FittingButton.h"
#include "platform/win/classes/FittingLabel.h"
#include "share/program/HLogPrint.h"

#include "ProgramScreensFixture.h"
#include "PseudoLanguage.h"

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

// A text shown cut to fit must have its whole text as the tooltip.
std::string CutWithoutTooltip(const QWidget* control, const QString& shown, const QString& whole) {
    if (shown == whole || control->toolTip() == whole)
        return {};
    return std::string(control->metaObject()->className()) + " \"" + shown.toStdString() + "\" cut from \"" +
           whole.toStdString() + "\" without its whole text as the tooltip";
}

std::string LabelCut(const QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    if (const auto* fitting = dynamic_cast<const FittingLabel*>(label)) {
        const QString whole = label->buddy() ? WithoutMnemonic(fitting->WholeText()) : fitting->WholeText();
        const QString shown = label->buddy() ? WithoutMnemonic(label->text()) : label->text();
        if (std::string cut = CutWithoutTooltip(label, shown, whole); !cut.empty())
            return cut;
    }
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
    if (const auto* fitting = dynamic_cast<const WholeTextButton*>(button))
        if (std::string cut = CutWithoutTooltip(button, text, WithoutMnemonic(fitting->WholeText()));
            !cut.empty())
            return cut;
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
// merged range once, every line of its caption within the range, in the
// font it shows in; a caption cut to fit has its whole text as a tooltip.
std::vector<std::string> HeaderCuts(const FlexGrid* grid) {
    std::vector<std::string> cuts;
    std::vector<GridRange> measured;
    for (int row = 0; row < grid->FixedRows(); ++row) {
        for (int col = 0; col < grid->Cols(); ++col) {
            if (grid->RowAxis().Pixels(row) == 0 || grid->ColAxis().Pixels(col) == 0)
                continue;
            const GridRange range = grid->MergedRange(row, col);
            if (std::find(measured.begin(), measured.end(), range) != measured.end())
                continue;
            measured.push_back(range);
            const TextFit::Result shown = grid->HeaderText(range);
            if (shown.text.isEmpty())
                continue;
            const QFontMetrics metrics(shown.font);
            const int width = grid->ColAxis().Start(range.col2 + 1) - grid->ColAxis().Start(range.col1);
            const int height = grid->RowAxis().Start(range.row2 + 1) - grid->RowAxis().Start(range.row1);
            const QStringList lines = shown.text.split('\n');
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // The grid paints a cell's text 2 pixels in from either side.
            const std::string cut = Describe(grid, shown.text, QSize(widest, metrics.height() * lines.size()),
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

    // The main window with the file at the screen sizes users have, then
    // Select Download.
    void MeasureMainWindow(const std::string& file, const std::string& prefix) {
        HestaraApp app;
        app.m_instanceFolder = dir.File("run");
        app.m_pszExeName = GetModuleBaseName();
        ASSERT_TRUE(app.InitInstance());
        auto* frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(app.OpenDocumentFile(file), nullptr);
        UserInput::ProcessEvents();
        const QSize sizes[] = {{1024, 768}, {1600, 1000}};
        ASSERT_EQ(std::size(sizes), 2u);
        for (const QSize& size : sizes) {
            frame->ShowWindow(SW_SHOWNORMAL);
            frame->MoveWindow(0, 0, size.width(), size.height());
            UserInput::ProcessEvents();
            // The channel grid and the group list beside it are among what is measured.
            ASSERT_GE(frame->GetWidget()->findChildren<FlexGrid*>().size(), 2);
            Note(prefix + "main window at " + std::to_string(size.width()) + " x " +
                     std::to_string(size.height()),
                 frame->GetWidget());
        }
        const int handled = modal.Handled();
        modal.Expect(kSelectDownloadTemplate, [&](CDialog& dialog) {
            UserInput::ProcessEvents();
            Note(prefix + "Select Download", dialog.GetWidget());
            dialog.EndDialog(IDCANCEL);
        });
        frame->SendMessage(WM_COMMAND, kSelectDownloadCommand);
        UserInput::ProcessEvents();
        EXPECT_EQ(modal.Handled(), handled + 1);
        frame->DestroyWindow();
        app.ExitInstance();
        HLogPrint::ResetLog();
    }

    std::vector<std::string> cuts;
};

TEST_F(ScreenTextsFitTest, NoLabelButtonOrHeaderOfASettingsScreenIsCut) {
    int measured = 0;
    PseudoLanguage language(ResourceLoader::Current());
    language.Listen();
    ForEachSettingsScreen([&](UINT command, CDialog& screen) {
        Note(std::to_string(command) + " " + screen.GetWindowText(), screen.GetWidget());
        ++measured;
    });
    language.StopListening();
    EXPECT_GE(measured, 35);
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("pseudo.xml", language.Xml())));
    ForEachSettingsScreen([&](UINT command, CDialog& screen) {
        Note("pseudo " + std::to_string(command) + " " + screen.GetWindowText(), screen.GetWidget());
    });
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
    PseudoLanguage language(ResourceLoader::Current());
    language.Listen();
    MeasureMainWindow(uploaded, "");
    language.StopListening();
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("pseudo.xml", language.Xml())));
    MeasureMainWindow(uploaded, "pseudo ");
    EXPECT_TRUE(cuts.empty()) << All();
}

} // namespace
