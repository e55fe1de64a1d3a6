#pragma once
// A document: its data (the derived class's), its file path and title, its
// modified state, and the views that show it. The framework calls
// OnNewDocument, OnOpenDocument and OnSaveDocument; SaveModified asks the
// user before the document is closed or replaced. Commands reach the
// document after its active view and before its frame.
#include "platform/win/framework/CCmdTarget.h"
#include "platform/win/windows/DynamicClass.h"

#include <string>
#include <vector>

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    HS_DECLARE_DYNAMIC(CDocument)

public:
    CDocument();
    ~CDocument() override;

    // Title and path. SetPathName makes the path absolute, titles the
    // document with the file's name and adds it to the recent files.
    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const std::string& path, BOOL addToMRU = TRUE);
    void ClearPathName() { m_strPathName.clear(); }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    // Views.
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_viewList; }
    // OnUpdate of every view but the sender.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    // The last view gone closes the document (when it deletes itself).
    virtual void OnChangedViewList();
    // Shows the title in the caption of every frame of the document.
    void UpdateFrameCounts();

    // What the framework calls.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; a file that cannot be read is
    // reported ("Failed to open document.") and leaves FALSE.
    virtual BOOL OnOpenDocument(const std::string& path);
    // Writes through Serialize into a new file that replaces the old one
    // only when it was written whole.
    virtual BOOL OnSaveDocument(const std::string& path);
    // Closes the frames of the document and deletes it (m_bAutoDelete).
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // Before the document is closed or replaced: asks "Save changes to
    // <name>?" when it is modified; FALSE when the user cancels.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    // Saves under path (empty: asks the user for a name); replace makes it the document's path.
    virtual BOOL DoSave(const std::string& path, BOOL replace = TRUE);
    virtual BOOL DoFileSave();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

    BOOL m_bAutoDelete = TRUE;

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    std::string m_strTitle;
    std::string m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
    BOOL m_bModified = FALSE;

private:
    friend class CDocTemplate;
    std::vector<CFrameWnd*> FramesOfViews() const;
};
