#pragma once
// Turns the lines of data-block text into a RadioDataImage: the one parser
// behind every reader of plain, scrambled and fixed-data files.
#include "data/files/DataBlockWalker.h"
#include "data/files/DataFileSeal.h"
#include "data/image/RadioDataImage.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <functional>
#include <vector>

// The model code that the product information of a KPR-480 carries.
constexpr std::uint16_t ProductModelCode = 0x0482;
// String resource of the product check's refusal.
constexpr unsigned kProductTypeErrorString = IDS_PRODUCT_TYPE_ERROR;

// The blocks a parse stored, in the order of the text: each id with how many
// of its first bytes the text gave (all of them for a block given whole or
// long, fewer for a short one).
struct StoredBlock {
    std::uint16_t id = 0;
    std::uint32_t bytes = 0;
    bool operator==(const StoredBlock&) const = default;
};
using StoredBlockList = std::vector<StoredBlock>;

// Resets the image and stores every block of the lines that feed hands to
// the walk one by one, so that a reader need not keep them all as text
// first. check is 1 for data files: the image's held and selected flags then
// become the blocks the file gave whole and its origin the file, and the
// file must hold at least one block and pass the product check ("Product
// Type Error !" is shown otherwise). A block it gave short, long or not
// matching its sum is left blank and not held. check is 0 for the blocks of
// fixed-data files, which touch no flag, are stored as given and are not
// checked.
//
// Returns 1, or 0 when a data file was refused; the image then holds what
// was parsed, flags included.
// Unknown ids, ids without a block and blocks of the wrong length go to the
// rejected list (when given) and to the debugger output, and never stop the
// parse; faults (when given) gets the same ids with what happened to each,
// stored (when given) the blocks it stored.
//
// A data file whose first line is the seal's list of blocks (DataFileSeal)
// is checked against it: the blocks it lists that never came are missing,
// and a block whose bytes differ from the sum after its data is noted. In
// every other text, comment lines are skipped whatever they say.
using DataBlockFeed = std::function<void(DataBlockWalk& walk)>;
int ParseDataBlocks(RejectedIdList* rejected, const DataBlockFeed& feed, RadioDataImage* image, int check,
                    BlockFaultList* faults = nullptr, StoredBlockList* stored = nullptr);

// What a data file is to the program once its lines are parsed.
enum class DataFileVerdict {
    Taken,        // blocks of this radio: it opens (after a question, with faults)
    Unreadable,   // missing, no regular file, not readable or far too large
    NoBlock,      // not a single block: an empty or a foreign file
    OtherProduct, // the product check fails ("Product Type Error !")
};

// A data file parsed up to that verdict, before anything of the program
// takes it.
struct DataFileParse {
    DataFileVerdict verdict = DataFileVerdict::Unreadable;
    // The types whose blocks the file gave, whole or not (the product check
    // reads them); the image holds and selects those it gave whole.
    DataFileSeal::BlockSet selected;
    // The blocks not taken whole, and what happened to each.
    BlockFaultList faults;

    bool Taken() const { return verdict == DataFileVerdict::Taken; }
    // Taken with every block whole: it opens without a question.
    bool Whole() const { return Taken() && faults.empty(); }
};

// The parse of ParseDataBlocks with the check set, and nothing besides: it
// stores the blocks and their flags in the image and touches nothing else.
// It only reads the registry and shows nothing, so it may run beside the
// thread that opens files.
DataFileParse ParseDataFileBlocks(const DataBlockFeed& feed, RadioDataImage* image);
// What ParseDataBlocks with the check set does with such a parse: one of
// another product shows "Product Type Error !". 1 when taken, else 0;
// rejected and faults (when given) get its faults.
int TakeDataFileParse(const DataFileParse& parse, RejectedIdList* rejected, BlockFaultList* faults);

// Whether the image's firmware and product information pass the product
// check; considers only the blocks of types 1 and 3 that are enabled and
// in the selected set.
bool PassesProductCheck(const RadioDataImage* image, const DataFileSeal::BlockSet& selected);
