#pragma once
// The mix-in through which a screen renders itself as a fragment of the
// printed HTML document. A screen class derives from its window class (a
// dialog, a pane or a view) and from PrintableScreen and overrides what
// does not fit: by default a dialog prints its restriction table as a
// table of label and value cells, and a grid prints its visible columns.
//
// Texts: captions, labels, option labels and grid headers reach the print
// as the translators made them (converted for HTML while the print is
// built); raw data (edit contents, grid data cells) is escaped here, once.
#include "ui/restriction/RestrictionEntry.h"

#include <memory>
#include <string>

class CDialog;
class CRestraction;
class CView;
class CVSFlexGrid;
class CWnd;
struct RadioDataImage;

class PrintableScreen {
public:
    PrintableScreen(int screenId, const RestrictionEntry* printTable);
    virtual ~PrintableScreen();
    PrintableScreen(const PrintableScreen&) = delete;
    PrintableScreen& operator=(const PrintableScreen&) = delete;

    // The screen class's cache of its last fragment (one per class) and its
    // valid flag, which a class clears on reading once the display language
    // changed (ClassHtmlCache does both).
    virtual std::string& HtmlCache() = 0;
    virtual bool HtmlCacheValid() = 0;
    // The screen's fragment, appended to out.
    virtual void BuildHtml(std::string& out, RadioDataImage* image);
    // A control the table would print but the screen keeps out of the print.
    virtual bool IsHiddenInPrint(int controlId);
    // A control printed as one full-width row (BuildFullRowHtml).
    virtual bool IsFullRowControl(int controlId);
    // A table of the data rows first .. first + count - 1, with the fixed
    // rows as header when asked.
    virtual void BuildGridHtml(std::string& out, CVSFlexGrid* grid, long first, long count, bool withHeader);
    virtual void BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow);
    virtual void BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid);
    // The rows of the table (null: printTable) as a table of columns cells
    // per setting; see the source for the layout.
    virtual void BuildControlTableHtml(std::string& out, RadioDataImage* image, int columns,
                                       const RestrictionEntry* table);
    // The same rows alone, for a screen that puts them into a table of its own.
    void BuildControlRowsHtml(std::string& out, RadioDataImage* image, int columns,
                              const RestrictionEntry* table);
    // The screen window's title as the table's header row.
    virtual void BuildCaptionHtml(std::string& out, RadioDataImage* image, int columns);
    // The printed text of one control.
    virtual void GetControlHtmlText(std::string& out, int controlId);
    virtual void BuildFullRowHtml(std::string& out, RadioDataImage* image);
    // Appends the fragment: the class's cache when valid, else the fragment
    // built anew (with the window created first when asked) and cached.
    // more is for screens printed in pages; the default leaves it alone.
    virtual void GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow);
    // Grid data cells are raw data and escaped; a screen whose column shows
    // labels the translators converted for the print answers true for it.
    virtual bool IsLabelColumn(CVSFlexGrid* grid, long column);

    // The screen's window parts, found by run-time type.
    CWnd* GetScreenWindow();
    CDialog* GetScreenDialog();
    CView* GetScreenView();

    // The rule object handed over in the dialog's initialisation; owned.
    void SetRestriction(std::unique_ptr<CRestraction> rules);

    int screenId;                       // the template id, and the id of a view's window
    const RestrictionEntry* printTable; // the rows to print; null: printed otherwise
    std::unique_ptr<CRestraction> restriction;
    int printPart = 0; // parts of a multi-part screen already rendered
};

// The class cache of a screen class: one text and flag per class.
struct HtmlClassCache {
    std::string text;
    bool valid = false;
    // The flag, cleared first when the display language changed.
    bool IsValid();
};

// Supplies HtmlCache and HtmlCacheValid from a cache of its own for each
// screen class: class CPowerSaveDlg : public CDialog, public
// ClassHtmlCache<CPowerSaveDlg>.
template <class Screen> class ClassHtmlCache : public PrintableScreen {
public:
    using PrintableScreen::PrintableScreen;
    std::string& HtmlCache() override { return Cache().text; }
    bool HtmlCacheValid() override { return Cache().IsValid(); }
    static HtmlClassCache& Cache() {
        static HtmlClassCache cache;
        return cache;
    }
};

// Texts every screen prints a check box with: "Enable" when checked,
// "Disable" otherwise, in the display language (converted for HTML while
// a print is built). RefreshCheckTexts reads them again at the start of
// every print document.
void RefreshCheckTexts();
std::string GetCheckStateText(CWnd* checkBox);
// "<p>" + the screen's window title + "</p>" + the not-implemented note.
std::string BuildTitleParagraph(PrintableScreen* screen);
// Each listed column (ended by -1) of the rows from firstRow on: "v" for an
// empty cell or one blank, "-" for anything else.
void MarkGridCheckColumns(CVSFlexGrid* grid, long firstRow, const int* columns);
