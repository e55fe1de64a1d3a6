#pragma once
// Radio > Alignment: one exchange with the radio for the whole alignment.
// The session opens it with the alignment read (job 8) on a copy of the
// document's image, publishes its command object for the alignment menu
// and its screens while the menu runs, and deletes it afterwards. The
// alignment changes only the radio: nothing comes back into the document
// but its legacy image, which holds the alignment template.
class CHestaraDoc;

void StartAlignmentSession(CHestaraDoc& document);
