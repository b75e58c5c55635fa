#pragma once

#include <string>

#include "platform/data/Fields.h"
#include "platform/services/Preferences.h"

namespace pelto {

/// The text of a record kept under a preference key, empty when there is none. A text that the record does not read
/// cleanly (damaged, with a member named twice, a value of the wrong type or one that the record never holds) is set
/// aside, and the last good one given instead; failing that, the damaged one, to salvage what can be read of it.
template <class Record>
std::string LoadStoredText(const std::string& key) {
    return Preferences::GetChecked(key, [](const std::string& text) {
        Record scratch;
        return text.empty() || ReadRecord(text, scratch).IsClean();
    });
}

/// The record that a service keeps under a preference key; its defaults when there is none.
template <class Record>
Record LoadStoredRecord(const std::string& key) {
    Record record;
    ReadRecord(LoadStoredText<Record>(key), record);
    return record;
}

inline void SaveStoredRecord(const std::string& key, RecordView record) {
    Preferences::Set(key, WriteRecord(record));
    Preferences::Commit();
}

}  // namespace pelto
