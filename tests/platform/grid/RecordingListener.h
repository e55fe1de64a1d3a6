/*
 * Turns grid callbacks into lines of text and feeds back the answers a test has prepared. Each
 * override first appends its line to events, then copies a flag or effect into the grid's
 * reference argument or calls the hook if one is set. Events raised from inside a hook therefore
 * come after the line of the event that ran it. Nothing is reset between events, so a test clears
 * the list itself when it wants a new start.
 */
#pragma once
// A grid listener that writes every event into a list of short strings, so a
// test compares the order of events with one expected list. Hooks let a test
// answer an event (cancel, replace a key, start a drag).
#include "platform/grid/FlexGridListener.h"

#include <functional>
#include <string>
#include <vector>

class RecordingListener : public FlexGridListener {
public:
    // Tests compare these lines word for word, so a change in their format breaks the expected
    // lists.
    std::vector<std::string> events;
    // The three cancel flags are assigned on every call, so false also overwrites whatever the
    // grid passed in.
    bool cancelBeforeEdit = false;
    bool cancelStartEdit = false;
    bool cancelValidate = false;
    std::function<void(short&)> onKeyPressEdit;
    std::function<void(short&)> onKeyDownEdit;
    std::function<void()> onMouseDown;
    std::function<void()> onStartEdit;
    std::function<void()> onAfterEdit;
    std::int32_t dragEffects = -1; // -1: leave the effects a drag offers
    std::int32_t dropEffect = -1;  // -1: leave the offered effect
    FlexGridDragData dropped;
    // Stays -1 until a drag completes, which sets it apart from a drag that completed with effect
    // 0.
    std::int32_t completedEffect = -1;
    bool editorWasOpenInAfterEdit = false;
    // Not owned. While it is null, editorWasOpenInAfterEdit comes out false.
    FlexGrid* grid = nullptr;

    void SelChange() override { events.push_back("SelChange"); }
    void RowColChange() override { events.push_back("RowColChange"); }
    void MouseDown(short button, short, float, float, bool&) override {
        events.push_back("MouseDown " + std::to_string(button));
        if (onMouseDown)
            onMouseDown();
    }
    void AfterSelChange(int oldRow, int oldCol, int newRow, int newCol) override {
        // A move from row 1, column 0 to row 3, column 2 reads "AfterSelChange 1,0 3,2".
        events.push_back("AfterSelChange " + std::to_string(oldRow) + "," + std::to_string(oldCol) + " " +
                         std::to_string(newRow) + "," + std::to_string(newCol));
    }
    void BeforeEdit(int row, int col, bool& cancel) override {
        events.push_back("BeforeEdit " + Cell(row, col));
        cancel = cancelBeforeEdit;
    }
    void StartEdit(int row, int col, bool& cancel) override {
        events.push_back("StartEdit " + Cell(row, col));
        // Runs before the flag is read, so the hook can still decide whether this very edit is
        // cancelled.
        if (onStartEdit)
            onStartEdit();
        cancel = cancelStartEdit;
    }
    void ValidateEdit(int row, int col, bool& cancel) override {
        events.push_back("ValidateEdit " + Cell(row, col));
        cancel = cancelValidate;
    }
    void AfterEdit(int row, int col) override;
    void KeyPressEdit(int row, int col, short& key) override {
        // Logged ahead of the hook, so the list holds the key as it arrived and not its
        // replacement.
        events.push_back("KeyPressEdit " + std::to_string(key));
        if (onKeyPressEdit)
            onKeyPressEdit(key);
    }
    void KeyDownEdit(int row, int col, short& keyCode, short shift) override {
        events.push_back("KeyDownEdit " + std::to_string(keyCode));
        if (onKeyDownEdit)
            onKeyDownEdit(keyCode);
    }
    void StartDrag(FlexGridDragData& data, std::int32_t& allowed) override {
        events.push_back("StartDrag " + std::to_string(data.rows.size()));
        // Zero counts as an answer too and replaces the offer; only a negative value leaves it
        // alone.
        if (dragEffects >= 0)
            allowed = dragEffects;
    }
    void CompleteDrag(std::int32_t& effect) override {
        events.push_back("CompleteDrag " + std::to_string(effect));
        completedEffect = effect;
    }
    void DragDrop(const FlexGridDragData& data, std::int32_t& effect, short, short, float, float) override {
        events.push_back("DragDrop");
        // Kept as a copy so the test can look at the data after the call has returned.
        dropped = data;
        if (dropEffect >= 0)
            effect = dropEffect;
    }
    void EditorCreated(int row, int col, QWidget* editor, bool isList) override {
        events.push_back(std::string("EditorCreated ") + Cell(row, col) + (isList ? " list" : " text"));
    }
    void Click() override { events.push_back("Click"); }
    void DblClick() override { events.push_back("DblClick"); }
    void KeyPress(short& key) override { events.push_back("KeyPress " + std::to_string(key)); }

private:
    static std::string Cell(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }
};
