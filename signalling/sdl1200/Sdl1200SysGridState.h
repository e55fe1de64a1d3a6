#pragma once
// The SDL1200 System grid's cells and the first 16 SDL1200 system records:
// what each record shows in the 38 setting columns (FillGrid), what the
// cells store back (SaveGrid), and the rules a changed cell follows: IDs
// padded to their digits, times typed in any form brought to their steps
// and units, the LED colour and alert repeat cells that follow the LED mode
// and the alert mode. The rules work on the grid's cells through a
// GridCellModel, so they run with or without the grid's window.
//
// The four time columns keep their value apart from their text: the cell
// shows "1.5 sec", the system's working value is the stored 3 (units of
// 0.5 s for Auto Reset, 10 ms for the delays, 0.1 s for ACK Dec Time).
#include "signalling/sdl1200/Sdl1200SysColumns.h"
#include "ui/grid/GridCellModel.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

struct RadioDataImage;

class Sdl1200SysGridState {
public:
    // The texts the rules write and compare, in the display language: the
    // common words of the time cells, the LED mode list's "no LED" label and
    // the alert mode list's "Repeat" label.
    struct Words {
        std::string disable = "Disable";
        std::string sec = "sec";
        std::string msec = "msec";
        std::string noLed = "------";
        std::string repeat = "Repeat";
    };
    // The words as the display language has them now (the lists translated).
    static Words TranslatedWords();
    using CellList = std::vector<std::pair<long, long>>;

    // The text of a cell that does not apply: "-----".
    static constexpr const char* kDashText = "-----";

    // The English words; a screen passes TranslatedWords().
    explicit Sdl1200SysGridState(GridCellModel& cells);
    Sdl1200SysGridState(GridCellModel& cells, Words words);

    // Every data cell editable, the 16 rows filled, and the cells whose
    // stored value has no label emptied.
    void LoadGrid(const RadioDataImage* image);
    void FillGrid(const RadioDataImage* image);
    // Systems 0-15 from their rows. An empty or unknown list text, an empty
    // ID and a dash cell leave their field as it is.
    void SaveGrid(RadioDataImage* image) const;
    // One system's row of the grid into the image.
    void SaveSystem(RadioDataImage* image, int system) const;
    // The list cells the last fill found without a label (grid row, column).
    const CellList& InvalidOptionCells() const { return m_invalidCells; }

    static long GridRow(int system) { return kSdl1200SysHeaderRows + system; }
    // The system of a data cell (rows 3-18, columns 1-38); -1 for any other.
    static int GridCellToSystem(long row, long column);

    std::string Text(int column, int system) const;
    void SetText(int column, int system, const std::string& text);
    // Enabled, and for the LED colour and repeat time not a dash cell.
    bool IsCellEditable(int column, int system) const;

    void NormalizePriIdCell(int system);
    void NormalizeGrpIdCell(int system);
    // Auto Reset Time, Transpond Delay, Lead In Delay and ACK Dec Time:
    // the cell's text read as the user typed it becomes the working value,
    // and the cell shows it with its unit.
    void NormalizeNumberCell(int column, int system);
    // The plain number of the working value, the text the cell editor starts with.
    void PrepareNumberEdit(int column, int system);
    int WorkingValue(int column, int system) const;

    void RefreshLedColourCell(int system);
    void RefreshRepeatTimeCell(int system);

    // The cell actions of Enter, Space and a double click.
    void ToggleCheckCell(int column, int system);
    void SelectNextOption(int column, int system);
    // What an edited cell does: IDs filtered and padded, times normalised,
    // the dependent cells of the LED and alert modes refreshed.
    void CellEdited(int column, int system);

    // The text through the column's character rule, cut at the first
    // character it refuses.
    static std::string FilterText(int column, const std::string& text);

    GridCellModel& Cells() { return m_cells; }
    const Words& GetWords() const { return m_words; }

private:
    int& Value(int column, int system);
    void FillSystem(const RadioDataImage* image, int system);
    void FillLedColour(const RadioDataImage* image, int system);
    void FormatOptionCell(int system, int column, int key);
    int OptionKey(int column, int system) const;
    void SetDashCell(int column, int system);
    void ShowDisable(int column, int system);
    void NormalizeAutoResetTime(int system);
    void NormalizeTranspondDelay(int system, bool leadIn);
    void NormalizeAckDecTime(int system);

    GridCellModel& m_cells;
    Words m_words;
    // Auto Reset, Transpond Delay, Lead In Delay and ACK Dec Time per system.
    std::array<std::array<int, kSdl1200SysGridSystems>, 4> m_values{};
    CellList m_invalidCells;
};
