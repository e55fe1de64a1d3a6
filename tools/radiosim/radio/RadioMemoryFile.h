#pragma once
// The files the simulated radio's memory is loaded from and saved to, told
// apart by their extension (in any case):
//
//   .H730          the program's own scrambled data file
//   .K482, .h615   plain data files
//   anything else  a raw image: the 251,064 image bytes followed by the
//                  169,984 tag-buffer bytes (421,048 bytes in all)
//
// Data files carry data-type blocks only: loading one replaces just the
// blocks it holds, and saving one writes every data type. Only the raw image
// also keeps the flash blocks and the byte area. The four image bytes that
// stand for the tag-buffer reference carry nothing in any form.
#include "data/image/RadioDataImage.h"

#include <cstddef>
#include <string>

class RadioMemoryFile {
public:
    enum class Format { Raw, Plain, Scrambled };
    static constexpr std::size_t kRawSize = RadioDataImage::kSize + TagDataBuffer::kSize;

    static Format FormatOf(const std::string& path);
    // Fills the image and its tag buffer from the file; on failure they are
    // unchanged and error says why.
    static bool Load(const std::string& path, RadioDataImage* image, std::string& error);
    // Writes the file whole or not at all; on failure error says why.
    static bool Save(const std::string& path, const RadioDataImage* image, std::string& error);

private:
    static bool LoadRaw(const std::string& bytes, const std::string& path, RadioDataImage* image,
                        std::string& error);
    static bool LoadDataFile(Format format, const std::string& path, RadioDataImage* image,
                             std::string& error);
};
