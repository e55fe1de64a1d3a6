#pragma once
// The Radio menu's exchanges between the document and the radio. Each works
// on a private copy of the document's image, runs its job behind the job's
// progress dialog, and lets the document take the copy only when the job
// succeeded; the copy carries the document's flags (what it holds, what the
// next save writes), and a job changes only the copy's. A check that needs
// no radio comes before any port is opened.
// The main frame refreshes the panes and the focus around them.
#include "data/image/RadioImageHolder.h"

class CHestaraDoc;
class CWnd;

class RadioCommands {
public:
    RadioCommands(CHestaraDoc& document, CWnd* owner);

    // Upload, after the document's save question: on success the document
    // holds the radio's image and tags and no longer names a file. False when
    // the question was cancelled, the save failed or the read failed.
    bool Upload();
    // Download: "No Set CH." without a programmed channel, else the start
    // question, then the write; on success the document holds the image as
    // the write left it, the radio's own data in it (its tags stay), and says
    // so in its title when that changed it. False when nothing was written.
    bool Download();
    // Select Download: the dialog writes chosen areas from its own copy; the
    // document is not changed.
    void SelectDownload();
    // Radio Data Recovery and ADJ-Data Return to Default: after the question,
    // the job on a reset copy; the document is not changed.
    void RecoverRadioData();
    void ReturnAdjDataToDefault();
    // Maintenance: a document of another product shows result 14 (result 15
    // when only its firmware end byte differs) and opens no port; on success
    // the document takes the copy the job read and marked, and says so in its
    // title. False when the radio was not maintained.
    bool Maintenance();

private:
    // The job on the image with the document's radio password.
    bool RunJob(int job, RadioDataImage* image);
    bool RunJob(int job, RadioDataImage* image, const RadioDataImage* passwordSource);
    void RunServiceJob(int questionResult, int job);

    CHestaraDoc& m_document;
    CWnd* m_owner;
};
