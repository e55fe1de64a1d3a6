/*
 * Keeps the handler entries in the order they were added and runs the one handler that fits an
 * event's dispatch id and control id.
 */
#include "ui/grid/GridEventHost.h"

#include "ui/grid/FlexGridWindowClass.h"

HWND grid_event_detail::EditorWindowOf(QWidget* editor) {
    return FlexGridWindowClass::EditorWindow(editor);
}

bool GridEventHost::FireGridEvent(GridEvent& event) const {
    // The newest entry wins, so a derived screen's entry overrides its base's.
    for (auto it = m_gridEvents.rbegin(); it != m_gridEvents.rend(); ++it) {
        // Both ends of the range belong to it: an entry for 1013 to 1015 takes 1013, 1014 and
        // 1015.
        if (it->dispid == event.dispid && event.controlId >= it->firstId && event.controlId <= it->lastId) {
            it->handler(event);
            return true;
        }
    }
    return false;
}

// Empty words make GridEventBridge fall back to GridCellWords.
std::string GridEventHost::CellWordsOf(unsigned int, int, int) const {
    return {};
}

void GridEventHost::Add(unsigned int firstId, unsigned int lastId, int dispid,
                        std::function<void(GridEvent&)> handler) {
    m_gridEvents.push_back({firstId, lastId, dispid, std::move(handler)});
}
