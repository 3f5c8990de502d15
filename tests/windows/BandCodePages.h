// SPDX-License-Identifier: MIT
// The band-code window as its tests know it: what each page holds, from
// left to right, and the rule every band list keeps.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace windowtesting {

struct BandCodePage {
    const char* sheet;
    QStringList lists;
    const char* ok;
    const char* close;
    const char* value;
    const char* unit;
    const char* tolerance;  // null on a page without that band
    const char* tempCo;
};

// The pages of three, four, five and six bands, in this order.
inline const BandCodePage BandCodePages[] = {
    {"TabSheet1",
     {"ComboBox1", "ComboBox2", "ComboBox3"},
     "Button1",
     "Button2",
     "Label6",
     "Label7",
     nullptr,
     nullptr},
    {"TabSheet2",
     {"ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7"},
     "Button3",
     "Button4",
     "Label15",
     "Label16",
     "Label14",
     nullptr},
    {"TabSheet3",
     {"ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11", "ComboBox12"},
     "Button5",
     "Button6",
     "Label27",
     "Label28",
     "Label25",
     nullptr},
    {"TabSheet4",
     {"ComboBox13", "ComboBox14", "ComboBox15", "ComboBox16", "ComboBox17", "ComboBox18"},
     "Button7",
     "Button8",
     "Label36",
     "Label37",
     "Label39",
     "Label42"},
};

// The list's selected entry is the one its field shows (in any case), or none.
inline bool ShowsEntryOrNothing(const QComboBox* list)
{
    return list->currentIndex() == -1 ||
           list->itemText(list->currentIndex()).compare(list->currentText(), Qt::CaseInsensitive) == 0;
}

}  // namespace windowtesting
