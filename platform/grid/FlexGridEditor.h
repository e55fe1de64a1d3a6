#pragma once
// The in-cell editor of a FlexGrid: opens a line edit, or a drop-down list when
// the grid's combo list is not empty, over the current cell, filters its keys
// through the grid's listener and ends the edit in the order documented in
// FlexGridListener.h.
#include <QObject>
#include <QPointer>
#include <optional>
#include <string>

class FlexGrid;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

class FlexGridEditor : public QObject {
    Q_OBJECT
public:
    enum class FinishMode {
        Commit,  // ValidateEdit may keep the editor open
        Forced,  // a cancel in ValidateEdit discards the edit
        Discard, // closed without storing and without events
    };

    explicit FlexGridEditor(FlexGrid& grid);
    ~FlexGridEditor() override;

    bool IsOpen() const { return m_widget != nullptr; }
    // Open with another text than it opened with: ending it asks the screen.
    bool IsChanged() const { return IsOpen() && Text() != m_openedText; }
    QWidget* Widget() const { return m_widget; }
    int Row() const { return m_row; }
    int Col() const { return m_col; }

    // Runs BeforeEdit and StartEdit and opens the editor on the current cell;
    // a typed character then goes through KeyPressEdit. False when refused.
    bool Start(const QString& typed);
    // True when no editor is open afterwards.
    bool Finish(FinishMode mode);
    // Moves the open editor over its cell again.
    void Reposition();

    std::string ComboList() const { return m_comboList; }
    void SetComboList(const std::string& list) { m_comboList = list; }
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);
    QString Text() const;
    void SetText(const QString& text);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);
    QString SelText() const;
    void SetSelText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateWidget();
    void ApplyStartSettings();
    void WidenListToItems();
    bool HandleKey(QKeyEvent& event);
    // Runs KeyPressEdit for a character; false when the event is consumed.
    bool HandleCharacter(QKeyEvent& event, short keyCode, short shift);
    short CharacterKey(const QString& text) const;
    void TypeKey(short key);
    void CloseWidget();
    void OnListItemChosen();

    FlexGrid& m_grid;
    QPointer<QWidget> m_widget;
    QLineEdit* m_line = nullptr;
    QComboBox* m_list = nullptr;
    int m_row = -1;
    int m_col = -1;
    std::string m_comboList;
    int m_maxLength = 0;
    bool m_starting = false;
    bool m_finishing = false;
    // The editor's text once opened, before anything was typed.
    QString m_openedText;
    // Settings made by StartEdit handlers before the editor exists.
    std::optional<QString> m_startText;
    std::optional<int> m_startSelStart;
    std::optional<int> m_startSelLength;
};
