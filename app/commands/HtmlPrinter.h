#pragma once
// File > Print, Print Preview, Page Setup and Export to File: the whole
// radio as one HTML document, handed to the print layer (platform/html) or
// written to a file, with a progress window while it is prepared.
#include "platform/win/frames/FrameDefs.h"
#include "resources/ResourceIds.h"

#include <string>

class CHestaraDoc;
class CWnd;
struct RadioDataImage;

constexpr UINT kPrintPreviewCommand = ID_FILE_HTML_PREVIEW;
constexpr UINT kPageSetupCommand = ID_FILE_HTML_PAGE_SETUP;
constexpr UINT kExportCommand = ID_FILE_EXPORT_TO_FILE;
constexpr UINT kPrintCommands[] = {ID_FILE_PRINT, kPrintPreviewCommand, kPageSetupCommand, kExportCommand};

// Print (ID_FILE_PRINT), preview (ID_FILE_HTML_PREVIEW) or page setup (ID_FILE_HTML_PAGE_SETUP) of the image,
// each with the user's prompt. A document the print layer cannot take is reported and nothing is printed.
void RunBrowserPrintCommand(RadioDataImage* image, UINT command);
// Asks for an .html file (starting in the folder of the last export, which
// becomes the chosen path) and writes the document to it with CR LF line
// ends in the program's code page. A file that cannot be written is
// reported by name and left as it was.
void ExportHtmlFile(RadioDataImage* image, std::string& lastExportPath, CWnd* owner);

bool IsPrintCommand(UINT id);
// One of the four commands on a copy of the document's image and tags.
void RunPrintCommand(UINT id, CHestaraDoc& document, CWnd* owner);
