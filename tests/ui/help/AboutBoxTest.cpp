// The About box: version from the build, region line, translation of every
// line but the version and the link, the link's colour, cursor and click.
#include "LanguageFixture.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "share/program/ProgramVersion.h"
#include "ui/help/CAbout.h"

#include <QDesktopServices>
#include <QImage>
#include <QUrl>
#include <QWidget>

namespace {

// Stands for the web browser: records what the link opens.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // The handler is registered for the whole process and finds Open by its name, so Open has to
    // remain a slot of a class with Q_OBJECT.
    LinkCatcher() { QDesktopServices::setUrlHandler("https", this, "Open"); }
    // Without this, later https links would still be sent to a destroyed object.
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

class AboutBoxTest : public LanguageFixture {
protected:
    AboutBoxTest() : LanguageFixture(ProgramScript()) {}
};

TEST_F(AboutBoxTest, ShowsTheBuildsVersionAndTheRegionAndClosesFromOk) {
    CAbout about;
    const std::string shot = ::testing::TempDir() + "about_box.png";
    LinkCatcher link;
    // The checks are handed over before DoModal, which returns only once the box has ended; they
    // run while it is open and end it with the click on OK.
    modal.Expect(CAbout::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "About HS730");
        // Taken from the program's version function, so a new version needs no change here.
        EXPECT_EQ(d.GetDlgItemText(CAbout::kVersionLine), "HS730 Ver. " + GetProgramVersionText());
        EXPECT_EQ(d.GetDlgItemText(CAbout::kRegionLine), "EXP");
        QWidget* linkLine = d.GetDlgItem(CAbout::kLinkLine)->GetWidget();
        EXPECT_EQ(linkLine->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(linkLine->font().underline());
        EXPECT_EQ(linkLine->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_GT(d.GetDlgItem(CAbout::kVersionLine)->GetWidget()->font().pixelSize(), 11);
        UserInput::Click(d.GetDlgItem(CAbout::kLinkLine));
        EXPECT_FALSE(d.HasEnded()); // the box stays open
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    EXPECT_EQ(about.DoModal(), IDOK);
    // One click gives exactly one opened address.
    ASSERT_EQ(link.opened.size(), 1);
    EXPECT_EQ(link.opened[0].toString(), "https://www.hestara.example/");
    // Loading the file back shows that it holds a picture that can be decoded.
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

TEST_F(AboutBoxTest, TranslatesEveryLineButTheVersionAndTheLink) {
    // Loaded before the box opens, so that its texts are already translated when the checks read
    // them.
    ASSERT_TRUE(LoadDisplayLanguage(SampleFile("sample.xml")));
    CAbout about;
    modal.Expect(CAbout::IDD, [&](CDialog& d) {
        // The literal is split because b and e are hex digits: in one piece the escape would run
        // on past DC. The byte is the capital U umlaut in Latin-1.
        EXPECT_EQ(d.GetWindowText(), "\xDC"
                                     "ber HS730");
        EXPECT_EQ(d.GetDlgItemText(CAbout::kRegionLine), "Ausfuhr");
        EXPECT_EQ(d.GetDlgItemText(2002), "KPR-480 Programmiersoftware");
        EXPECT_EQ(d.GetDlgItemText(CAbout::kVersionLine), "HS730 Ver. " + GetProgramVersionText());
        EXPECT_EQ(d.GetDlgItemText(CAbout::kLinkLine), "https://www.hestara.example/");
        UserInput::Key(Qt::Key_Escape); // Escape always closes
    });
    // IDCANCEL tells closing by Escape apart from closing by OK.
    EXPECT_EQ(about.DoModal(), IDCANCEL);
}

} // namespace

#include "AboutBoxTest.moc"
