#pragma once
// What the decode lists of the 2-Tone and 5-Tone System screens share on
// top of the list each is (List, a ToneListView): the decode LED and alert
// columns and the Play cell. The colour cell reads as no colour while the
// entry lights no mode or has no colour, and steps only while the mode
// shows one; Alert Repeat reads as blank, and is not edited, unless the
// alert mode is Repeat; the Play cell previews the entry's alert beep from
// its sample file. A list gives its columns, values and texts
// (ToneDecodeColumns) and where a field of an entry is stored.
#include "settings/tones/CPhrase.h"
#include "share/tables/OptionItem.h"
#include "signalling/ToneListView.h"
#include "signalling/TwoToneListView.h"

#include <memory>
#include <string>
#include <utility>

struct ToneDecodeColumns {
    long ledMode;
    long ledColor;
    long alertMode;
    long alertRepeat;
    long alertBeep;
    long play;
    int ledModeBlank;
    int ledModeOff;
    int alertModeRepeat;
    int alertBeepNone;
    OptionTable& (*ledModes)();
    // Row 0 is the colour cell's text for no colour.
    OptionTable& (*noColor)();
    // The Alert Repeat cell's text while the alert mode is not Repeat.
    const std::string& (*noRepeat)();
};

template <class List> class ToneDecodeListView : public List {
public:
    // The list's class keeps its print cache in cache; the list is made
    // from listArgs.
    template <class... ListArgs>
    ToneDecodeListView(const ToneDecodeColumns& decode, HtmlClassCache& cache, ListArgs&&... listArgs)
        : List(std::forward<ListArgs>(listArgs)...), m_decode(decode), m_cache(cache),
          m_player(std::make_unique<CPhrase>()) {}
    ~ToneDecodeListView() override;

    std::string& HtmlCache() override;
    bool HtmlCacheValid() override;
    void OnInitialUpdate() override;

    // Plays the alert beep of the row's entry from its sample file.
    void PlayToneSample(long gridRow);

protected:
    // A field of the entry as stored (an LED mode without the "OFF" a cell
    // may show for it).
    virtual int StoredValue(int record, long column) = 0;
    virtual void SetStoredValue(int record, long column, int value) = 0;

    std::string FormatCellText(long gridRow, long column) override;
    bool CanEditCell(long gridRow, long column) override;
    void RunPassAction(long gridRow, long column) override;

    // The key of the option after the one the cell shows; the first after
    // the last and for a text that is no label.
    int NextOptionKey(long gridRow, long column, const OptionItem* options);
    // Next option on the colour cell: stored only while the mode shows a colour.
    void StepLedColor(long gridRow, int key);

private:
    bool IsLedModeWithoutColor(const std::string& text);
    std::string LedColorText(long gridRow);

    ToneDecodeColumns m_decode;
    HtmlClassCache& m_cache;
    std::unique_ptr<CPhrase> m_player;
};

extern template class ToneDecodeListView<ToneListView>;
extern template class ToneDecodeListView<TwoToneListView>;
