#pragma once
// The table of grid event handlers of a screen that hosts grid controls, the
// counterpart of a message map for the grids' events. A screen derives from
// it and fills the table in its constructor:
//
//   ON_EVENT(1063, kGridEventBeforeEdit, &ChannelList::OnBeforeEdit);
//   ON_EVENT_RANGE(1013, 1015, kGridEventAfterEdit, &C2ToneSystemView::OnAfterEdit);
//
// Handlers take the event's arguments in order with the types the program
// uses: numbers by value (long, short, float, BOOL), answers by pointer
// (BOOL* cancel, short* key, long* effect), the drag's data object as
// const FlexGridDragData*, the editor as HWND (or QWidget*). A range handler receives
// the grid's control id first.
#include "platform/win/messages/WinTypes.h"
#include "ui/grid/GridEvent.h"

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

class QWidget;

namespace grid_event_detail {

// One handler argument made from the event's argument i.
template <class P, class = void> struct Slot;

template <class P> struct Slot<P, std::enable_if_t<std::is_arithmetic_v<P>>> {
    Slot(GridEvent& event, std::size_t i)
        : value(i < event.args.size() ? static_cast<P>(std::is_floating_point_v<P> ? event.args[i].ToFloat()
                                                                                   : event.args[i].ToLong())
                                      : P()) {}
    P Get() { return value; }
    void WriteBack(GridEvent&, std::size_t) {}
    P value;
};

template <class P> struct Slot<P*, std::enable_if_t<std::is_arithmetic_v<P>>> {
    Slot(GridEvent& event, std::size_t i)
        : value(i < event.args.size() ? static_cast<P>(event.args[i].ToLong()) : P()) {}
    P* Get() { return &value; }
    void WriteBack(GridEvent& event, std::size_t i) {
        if (i < event.args.size())
            event.args[i] = GridVariant(static_cast<int>(value));
    }
    P value;
};

template <> struct Slot<const FlexGridDragData*> {
    Slot(GridEvent& event, std::size_t) : value(event.data) {}
    const FlexGridDragData* Get() { return value; }
    void WriteBack(GridEvent&, std::size_t) {}
    const FlexGridDragData* value;
};

template <> struct Slot<QWidget*> {
    Slot(GridEvent& event, std::size_t i)
        : value(i < event.args.size() ? event.args[i].ToWindow() : nullptr) {}
    QWidget* Get() { return value; }
    void WriteBack(GridEvent&, std::size_t) {}
    QWidget* value;
};

// The editor's window, for handlers that take it as a window handle.
HWND EditorWindowOf(QWidget* editor);

template <> struct Slot<HWND> {
    Slot(GridEvent& event, std::size_t i)
        : value(i < event.args.size() ? EditorWindowOf(event.args[i].ToWindow()) : nullptr) {}
    HWND Get() { return value; }
    void WriteBack(GridEvent&, std::size_t) {}
    HWND value;
};

// Calls fn with one slot per argument of the event, then writes the
// handler's answers back into the event.
template <class... P, class Fn, std::size_t... I>
void CallWithSlots(Fn&& fn, GridEvent& event, std::index_sequence<I...>) {
    [[maybe_unused]] auto argSlots = std::make_tuple(Slot<P>(event, I)...);
    fn(std::get<I>(argSlots).Get()...);
    (std::get<I>(argSlots).WriteBack(event, I), ...);
}

} // namespace grid_event_detail

class GridEventHost {
public:
    virtual ~GridEventHost() = default;

    // Runs the handler of the event for its grid; false when the screen has none.
    bool FireGridEvent(GridEvent& event) const;
    // The words an edit of a cell of the grid is named with where the grid's
    // own (its column heading and its row) do not read as the screen shows
    // the setting; empty: the grid's own.
    virtual std::string CellWordsOf(unsigned int controlId, int row, int col) const;

protected:
    template <class T, class... P> void ON_EVENT(unsigned int id, int dispid, void (T::*fn)(P...)) {
        Add(id, id, dispid, [this, fn](GridEvent& event) {
            T* self = static_cast<T*>(this);
            grid_event_detail::CallWithSlots<P...>([self, fn](P... a) { (self->*fn)(a...); }, event,
                                                   std::index_sequence_for<P...>{});
        });
    }
    template <class T, class Id, class... P>
    void ON_EVENT_RANGE(unsigned int firstId, unsigned int lastId, int dispid, void (T::*fn)(Id, P...)) {
        Add(firstId, lastId, dispid, [this, fn](GridEvent& event) {
            T* self = static_cast<T*>(this);
            const Id id = static_cast<Id>(event.controlId);
            grid_event_detail::CallWithSlots<P...>([self, fn, id](P... a) { (self->*fn)(id, a...); }, event,
                                                   std::index_sequence_for<P...>{});
        });
    }
    void Add(unsigned int firstId, unsigned int lastId, int dispid, std::function<void(GridEvent&)> handler);

private:
    struct Entry {
        unsigned int firstId;
        unsigned int lastId;
        int dispid;
        std::function<void(GridEvent&)> handler;
    };
    std::vector<Entry> m_gridEvents;
};
