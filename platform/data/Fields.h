#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/ReadContext.h"

namespace pelto {

class Component;
class CopyMap;

/// How a type is stored. A specialisation has
///
///     static void Read(T& value, const Json& json, ReadContext& context);
///     static Json Write(const T& value);
///
/// and, if the type can hold references to scene objects, `static void Relink(T& value, const CopyMap& copies)`.
template <class T>
struct FieldTraits;

/// The operations of one type of field, so that the readers and writers need not be templates.
struct FieldType {
    void (*read)(void* value, const Json& json, ReadContext& context);
    Json (*write)(const void* value);
    void (*copy)(void* value, const void* original);
    void (*relink)(void* value, const CopyMap& copies);
};

template <class T>
concept Relinkable = requires(T& value, const CopyMap& copies) {
    FieldTraits<T>::Relink(value, copies);
};

template <class T>
inline constexpr FieldType FieldTypeOf = {
    [](void* value, const Json& json, ReadContext& context) {
        FieldTraits<T>::Read(*static_cast<T*>(value), json, context);
    },
    [](const void* value) { return FieldTraits<T>::Write(*static_cast<const T*>(value)); },
    [](void* value, const void* original) { *static_cast<T*>(value) = *static_cast<const T*>(original); },
    []([[maybe_unused]] void* value, [[maybe_unused]] const CopyMap& copies) {
        if constexpr (Relinkable<T>) {
            FieldTraits<T>::Relink(*static_cast<T*>(value), copies);
        }
    },
};

/// What a record or component lists its stored fields into, once: `fields("turnRate", turnRate);`. That one list reads,
/// writes and copies it, so it must name the same members every time. Keys are literals.
class Fields {
public:
    template <class T>
    void operator()(std::string_view key, T& value) {
        Visit(key, &value, FieldTypeOf<T>);
    }

    /// True when the listed members may have just been changed, and whatever is derived from them is stale.
    bool IsLoading() const { return _loading; }
    /// Says, while a text is read, that the value just read under `key` is one that the record never holds, so that
    /// the text counts as damaged. Anywhere else it does nothing.
    virtual void Complain(std::string_view /*key*/, std::string_view /*problem*/) {}

protected:
    explicit Fields(bool loading) : _loading(loading) {}
    ~Fields() = default;

    virtual void Visit(std::string_view key, void* value, const FieldType& type) = 0;

private:
    bool _loading;
};

/// A class with a field list.
template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// Any record, seen through its field list alone.
class RecordView {
public:
    template <Described T>
    RecordView(const T& record)
        : _record(const_cast<T*>(&record)),
          _describe([](void* self, Fields& fields) { static_cast<T*>(self)->Describe(fields); }) {}

    void Read(const Json& json, ReadContext& context) const;
    Json Write() const;
    /// `original` must be of the same class.
    void CopyFrom(RecordView original) const;
    /// Copies from a record of another class each member that both list under the same key and with the same type.
    /// Returns the keys that both list with different types, which the caller has to convert itself.
    std::vector<std::string_view> CopyMatching(RecordView original) const;
    void Relink(const CopyMap& copies) const;

private:
    void* _record;
    void (*_describe)(void*, Fields&);
};

template <class T>
Json ToJson(const T& value) {
    return FieldTraits<T>::Write(value);
}

/// Reads over what `value` holds: missing keys keep it, lists replace it.
template <class T>
void FromJson(const Json& json, T& value, ReadContext& context) {
    FieldTraits<T>::Read(value, json, context);
}

struct ReadResult {
    /// False when the text was not a JSON object, and nothing was read.
    bool parsed = false;
    /// Why it was not, or else the values of the wrong type that were passed over.
    std::vector<std::string> problems;
    /// The place of the first member named twice in one object, at any depth, such as "levels[2].name". Reading
    /// keeps one of the two, and the other may be the one that was meant.
    std::optional<std::string> repeated;

    bool IsClean() const { return parsed && problems.empty(); }
};

/// Reads a text over a record, ignoring unknown keys.
ReadResult ReadRecord(std::string_view text, RecordView record);
/// The same, of a text already parsed, which must be an object.
ReadResult ReadParsed(const Json& json, RecordView record);
std::string WriteRecord(RecordView record);

}  // namespace pelto

#include "platform/data/FieldTraits.h"
