/*
 * Chooses the plain or the scrambled format by the path's extension alone, for reading and writing
 * alike, so a file renamed to the other extension goes to the wrong reader.
 */
#include "app/DocumentDataFile.h"

#include "data/PlainDataFile.h"
#include "data/ScrambledDataFile.h"
#include "platform/sys/WinPath.h"

bool IsPlainDataFilePath(const std::string& path) {
    return HasExtension(path, "K482");
}

int ReadDocumentDataFile(const std::string& path, RadioDataImage* image) {
    // Callers get only the reader's result, not this list.
    RejectedIdList rejected;
    if (IsPlainDataFilePath(path))
        return ReadPlainDataFile(path, image, &rejected);
    return ReadScrambledDataFile(path, image, &rejected);
}

int WriteDocumentDataFile(const std::string& path, const RadioDataImage* image) {
    if (IsPlainDataFilePath(path))
        return WritePlainDataFile(path, image);
    return WriteScrambledDataFile(path, image, 0);
}
