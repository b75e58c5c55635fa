#pragma once

#include <string>

#include "platform/data/Fields.h"
#include "platform/services/Preferences.h"

namespace pelto {

/// The record that a service keeps under a preference key; its defaults when there is none.
template <class Record>
Record LoadStoredRecord(const std::string& key) {
    Record record;
    ReadRecord(Preferences::Get(key), record);
    return record;
}

inline void SaveStoredRecord(const std::string& key, RecordView record) {
    Preferences::Set(key, WriteRecord(record));
    Preferences::Commit();
}

}  // namespace pelto
