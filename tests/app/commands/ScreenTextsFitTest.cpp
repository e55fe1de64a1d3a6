// Every settings screen of the main menu, and Select Download, opened as the
// program opens them on a new document: no label, button or grid header
// shows its text cut. Each text is measured in its control's font against
// the room the control gives it.
#include "MainPanesFixture.h"

#include "app/commands/SettingsCommands.h"
#include "app/main/SettingsScreens.h"
#include "platform/grid/FlexGrid.h"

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
#include <string>
#include <vector>

namespace {

constexpr UINT kSelectDownloadCommand = 32927;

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

class ScreenTextsFitTest : public MainPanesFixture {
protected:
    void SetUp() override {
        MainPanesFixture::SetUp();
        BuildSettingsScreenTables();
        RegisterSettingsScreens();
    }
    void TearDown() override {
        for (const SettingsCommandRow& row : SettingsCommandTable())
            RegisterSettingsDialog(row.id, {});
        MainPanesFixture::TearDown();
    }
    // Opens the command's screen, notes what it shows cut and cancels it.
    void Measure(UINT command) {
        modal.ExpectAny([this, command](CDialog& screen) {
            UserInput::ProcessEvents();
            for (const std::string& cut : CutTexts(screen.GetWidget()))
                cuts.push_back(std::to_string(command) + " " + screen.GetWindowText() + ": " + cut);
            screen.EndDialog(IDCANCEL);
        });
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
        UserInput::ProcessEvents();
    }

    std::vector<std::string> cuts;
};

TEST_F(ScreenTextsFitTest, NoLabelButtonOrHeaderOfAScreenIsCut) {
    std::vector<UINT> commands;
    for (const SettingsCommandRow& row : SettingsCommandTable())
        if (HasSettingsDialog(row.id))
            commands.push_back(row.id);
    ASSERT_EQ(commands.size(), SettingsCommandTable().size()); // every settings screen is registered
    commands.push_back(kSelectDownloadCommand);
    for (const UINT command : commands)
        Measure(command);
    EXPECT_EQ(modal.Handled(), static_cast<int>(commands.size()));
    std::string all;
    for (const std::string& cut : cuts)
        all += cut + "\n";
    EXPECT_TRUE(cuts.empty()) << all;
}

} // namespace
