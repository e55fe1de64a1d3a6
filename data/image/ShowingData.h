#pragma once
// The data are being shown (a pane or a screen filled, a grid's cells
// worked out): what is read while one lives decides no edit, for showing
// stores nothing. A store made while showing all the same is no exception:
// the reads before it count where the image changed before the outermost
// showing ended (EditReads), and the tests make any such write a failure
// (EditJudge::OnWriteWhileShowing). Scopes of this kind nest.
// User-interface thread only.
class ShowingData {
public:
    ShowingData() { Begin(); }
    ~ShowingData() { End(); }
    ShowingData(const ShowingData&) = delete;
    ShowingData& operator=(const ShowingData&) = delete;

    // The same for a caller that cannot hold one (the window layer's
    // hooks around a window that initialises); calls pair up.
    static void Begin();
    static void End();
    // Whether the data are being shown now.
    static bool Now();
    // A piece of input that comes while the data are shown (a grid's editor
    // closed as a pane is made) is no showing: the showing is set aside
    // while the input runs, and taken back as it ends.
    static int SetAside();
    static void TakeBack(int showing);
};
