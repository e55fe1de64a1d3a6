#pragma once
// A data file for HS730 to start on: the default file of the test's folder
// with 40 mixed channels in the groups given.
#include "app/document/DocumentDataFile.h"
#include "channels/pane/MixedChannelImage.h"
#include "data/image/RadioImageHolder.h"
#include "support/GroupImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Written as name in dir; change, when given, adjusts the image first. Its path.
inline std::string WriteMixedChannelsFile(const TempDir& dir, const std::string& name,
                                          const std::vector<TestGroup>& groups,
                                          const std::function<void(RadioDataImage*)>& change = {}) {
    RadioImageHolder file;
    std::memset(file.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    EXPECT_EQ(ReadDocumentDataFile(dir.File("default_kpr480v.h730"), file.Image()), 1);
    MakeMixedChannels(file.Image(), 40);
    SetGroups(file.Image(), groups);
    if (change)
        change(file.Image());
    const std::string path = dir.File(name);
    EXPECT_EQ(WriteDocumentDataFile(path, file.Image()), 1);
    return path;
}

// The same file lacking the data type given (0: none), written as
// lacking-<type>.h730.
inline std::string WriteMixedChannelsFileLacking(const TempDir& dir, std::uint16_t lacking,
                                                 const std::vector<TestGroup>& groups,
                                                 const std::function<void(RadioDataImage*)>& change = {}) {
    return WriteMixedChannelsFile(dir, "lacking-" + std::to_string(lacking) + ".h730", groups,
                                  [lacking, &change](RadioDataImage* image) {
                                      if (change)
                                          change(image);
                                      if (lacking != 0)
                                          image->selected.Remove(lacking);
                                  });
}
