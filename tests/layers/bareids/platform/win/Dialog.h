// The dialog class, "#32770", with -32768 as its lowest offset.
