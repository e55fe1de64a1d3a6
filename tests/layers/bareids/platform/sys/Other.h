/* Points kClass at "#32770", the class name Windows gives dialogs. */
const char* kClass = "#32770";
