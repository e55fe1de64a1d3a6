/*
 * Installs a string loader answering from a fixed table on construction, and an empty one on
 * destruction. A loader set earlier is not put back, so objects must not overlap: the first
 * destroyed clears it for both.
 */
#pragma once
// The program's texts of a firmware update that did not happen, reachable
// from the toolkit-free code while the object lives.
#include "resources/ResourceIds.h"
#include "share/language/StringResources.h"

#include <map>
#include <string>

class FirmwareUpdateTexts {
public:
    FirmwareUpdateTexts() {
        SetStringResourceLoader([](unsigned id, std::string* text) {
            const std::map<unsigned, std::string> texts = {
                {33854, "The firmware was not updated.\n%s"},
                {33855, "The firmware writer ZU7 could not be started."},
                {33856, "The firmware writer gave no reason."},
                {33861, "The firmware writer stopped unexpectedly."},
                {IDS_IDENTITY_NOT_READ_AFTER_UPDATE, IdentityNotRead()}};
            const auto found = texts.find(id);
            // An id outside the table leaves *text untouched; 33854 is handed out with its %s
            // still unfilled.
            if (found == texts.end())
                return false;
            *text = found->second;
            return true;
        });
    }
    ~FirmwareUpdateTexts() { SetStringResourceLoader({}); }
    static std::string IdentityNotRead() { return "The radio's identity could not be read after the update."; }
    // A copy's destructor would clear the loader while the original still lives.
    FirmwareUpdateTexts(const FirmwareUpdateTexts&) = delete;
    FirmwareUpdateTexts& operator=(const FirmwareUpdateTexts&) = delete;
};
