/*
 * Maps each setting, identified by a dialog number together with a control number, to the number
 * of its list of related items. The dialog number is needed because control numbers repeat between
 * dialogs: 2301 selects list 256 in dialog 647, 296 in 649 and 330 in 657. The table is constant
 * data, and its one function hands it out as a span for registration. List numbers rise by one
 * from row to row, from 255 to 361, except that 295 and 312 have no row.
 */
#include "digital/DigitalScreens.h"

namespace {

// The settings of Digital Common (644), its pages Common (647), Decode (648) and Privacy (649), and the
// second privacy-key page (657), each with the number of the list of related items it selects
// (RelatedItemLists.inc).
constexpr RelatedItemTypeRow kRows[] = {
    {RelatedItemKey(644, 2101), 255}, {RelatedItemKey(647, 2301), 256}, {RelatedItemKey(647, 2201), 257},
    {RelatedItemKey(647, 2205), 258}, {RelatedItemKey(647, 2206), 259}, {RelatedItemKey(647, 2207), 260},
    {RelatedItemKey(647, 2208), 261}, {RelatedItemKey(647, 2209), 262}, {RelatedItemKey(647, 2210), 263},
    {RelatedItemKey(647, 2211), 264}, {RelatedItemKey(647, 2304), 265}, {RelatedItemKey(647, 2305), 266},
    {RelatedItemKey(647, 2306), 267}, {RelatedItemKey(647, 2307), 268}, {RelatedItemKey(647, 2308), 269},
    {RelatedItemKey(647, 2104), 270}, {RelatedItemKey(647, 2105), 271}, {RelatedItemKey(647, 2106), 272},
    {RelatedItemKey(647, 2111), 273}, {RelatedItemKey(647, 2112), 274}, {RelatedItemKey(647, 2314), 275},
    {RelatedItemKey(647, 2315), 276}, {RelatedItemKey(647, 2316), 277}, {RelatedItemKey(647, 2317), 278},
    {RelatedItemKey(647, 2318), 279}, {RelatedItemKey(648, 2201), 280}, {RelatedItemKey(648, 2202), 281},
    {RelatedItemKey(648, 2203), 282}, {RelatedItemKey(648, 2210), 283}, {RelatedItemKey(648, 2211), 284},
    {RelatedItemKey(648, 2212), 285}, {RelatedItemKey(648, 2213), 286}, {RelatedItemKey(648, 2105), 287},
    {RelatedItemKey(648, 2106), 288}, {RelatedItemKey(648, 2107), 289}, {RelatedItemKey(648, 2215), 290},
    {RelatedItemKey(648, 2216), 291}, {RelatedItemKey(649, 2102), 292}, {RelatedItemKey(649, 2103), 293},
    {RelatedItemKey(649, 2104), 294}, {RelatedItemKey(649, 2301), 296}, {RelatedItemKey(649, 2302), 297},
    {RelatedItemKey(649, 2303), 298}, {RelatedItemKey(649, 2304), 299}, {RelatedItemKey(649, 2305), 300},
    {RelatedItemKey(649, 2306), 301}, {RelatedItemKey(649, 2307), 302}, {RelatedItemKey(649, 2308), 303},
    {RelatedItemKey(649, 2309), 304}, {RelatedItemKey(649, 2310), 305}, {RelatedItemKey(649, 2311), 306},
    {RelatedItemKey(649, 2312), 307}, {RelatedItemKey(649, 2313), 308}, {RelatedItemKey(649, 2314), 309},
    {RelatedItemKey(649, 2315), 310}, {RelatedItemKey(649, 2316), 311}, {RelatedItemKey(649, 2321), 313},
    {RelatedItemKey(649, 2322), 314}, {RelatedItemKey(649, 2323), 315}, {RelatedItemKey(649, 2324), 316},
    {RelatedItemKey(649, 2325), 317}, {RelatedItemKey(649, 2326), 318}, {RelatedItemKey(649, 2327), 319},
    {RelatedItemKey(649, 2328), 320}, {RelatedItemKey(649, 2329), 321}, {RelatedItemKey(649, 2330), 322},
    {RelatedItemKey(649, 2331), 323}, {RelatedItemKey(649, 2332), 324}, {RelatedItemKey(649, 2333), 325},
    {RelatedItemKey(649, 2334), 326}, {RelatedItemKey(649, 2335), 327}, {RelatedItemKey(649, 2336), 328},
    {RelatedItemKey(657, 2103), 329}, {RelatedItemKey(657, 2301), 330}, {RelatedItemKey(657, 2302), 331},
    {RelatedItemKey(657, 2303), 332}, {RelatedItemKey(657, 2304), 333}, {RelatedItemKey(657, 2305), 334},
    {RelatedItemKey(657, 2306), 335}, {RelatedItemKey(657, 2307), 336}, {RelatedItemKey(657, 2308), 337},
    {RelatedItemKey(657, 2309), 338}, {RelatedItemKey(657, 2310), 339}, {RelatedItemKey(657, 2311), 340},
    {RelatedItemKey(657, 2312), 341}, {RelatedItemKey(657, 2313), 342}, {RelatedItemKey(657, 2314), 343},
    {RelatedItemKey(657, 2315), 344}, {RelatedItemKey(657, 2316), 345}, {RelatedItemKey(657, 2321), 346},
    {RelatedItemKey(657, 2322), 347}, {RelatedItemKey(657, 2323), 348}, {RelatedItemKey(657, 2324), 349},
    {RelatedItemKey(657, 2325), 350}, {RelatedItemKey(657, 2326), 351}, {RelatedItemKey(657, 2327), 352},
    {RelatedItemKey(657, 2328), 353}, {RelatedItemKey(657, 2329), 354}, {RelatedItemKey(657, 2330), 355},
    {RelatedItemKey(657, 2331), 356}, {RelatedItemKey(657, 2332), 357}, {RelatedItemKey(657, 2333), 358},
    {RelatedItemKey(657, 2334), 359}, {RelatedItemKey(657, 2335), 360}, {RelatedItemKey(657, 2336), 361},
};

} // namespace

// Key rows follow a fixed offset, which helps when checking or extending them. For n from 0 to 15,
// dialog 649 pairs control 2301 + n with list 296 + n and control 2321 + n with list 313 + n;
// dialog 657 pairs them with 330 + n and 346 + n. So 2316 in dialog 657 gives 345. The numbers are
// plain literals, so renumbering a control or a list means editing its row here too.
std::span<const RelatedItemTypeRow> DmrCommonRelatedItems() {
    // The span takes its length from the array, so a new row needs no count changed. It points at
    // static storage and stays valid for the whole run.
    return kRows;
}
