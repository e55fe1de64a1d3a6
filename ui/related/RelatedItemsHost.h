#pragma once
// What every related-items table needs of the main window: the document's
// working image, whose values it shows (also beside a dialog that edits a
// copy), and the View > Related Item flag, without which no dialog opens its
// related-items window. The main window installs itself; without it the
// tables stay empty and no window opens.
struct RadioDataImage;

class RelatedItemsHost {
public:
    virtual ~RelatedItemsHost() = default;
    virtual const RadioDataImage* WorkingImage() = 0;
    // "RelatedScreen"/"Visible" as the main window keeps it.
    virtual bool IsRelatedPaneShown() = 0;
};

RelatedItemsHost* GetRelatedItemsHost();
void SetRelatedItemsHost(RelatedItemsHost* host);
