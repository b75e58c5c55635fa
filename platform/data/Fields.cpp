/*
 * Reads, writes, copies and relinks records without knowing their classes. For each operation a
 * lambda is wrapped in a Visitor and handed to the record's own Describe, which calls back with
 * the key, address and FieldType of each field it lists. Copying takes two passes: the first
 * gathers the original's addresses, the second fills the target. ReadRecord parses a text and
 * passes it on to ReadParsed, which collects the problems.
 */
#include "platform/data/Fields.h"

namespace pelto {
namespace {

// The lambda picks the operation. It may capture by reference, as no Visitor here outlives the
// method that makes it.
template <class Function>
class Visitor final : public Fields {
public:
    Visitor(bool loading, Function function, ReadContext* context = nullptr)
        : Fields(loading), _function(function), _context(context) {}

    void Complain(std::string_view key, std::string_view problem) override {
        if (_context) {
            // The field's own scope has closed by now, so its key is pushed again to give the
            // problem its place.
            const ReadContext::Scope scope(*_context, key);
            _context->Complain(problem);
        }
    }

private:
    void Visit(std::string_view key, void* value, const FieldType& type) override { _function(key, value, type); }

    Function _function;
    ReadContext* _context;
};

}  // namespace

void RecordView::Read(const Json& json, ReadContext& context) const {
    // Null leaves the record as it is without a complaint; a list or a number leaves it too, but
    // is reported.
    if (json.IsNull() || !context.Expect(json.IsObject(), "an object")) {
        return;
    }
    std::vector<std::string_view> known;
    Visitor reader(
        true,
        [&](std::string_view key, void* value, const FieldType& type) {
            if (const Json* member = json.Find(key)) {
                const ReadContext::Scope scope(context, key);
                type.read(value, *member, context);
                if (context.strict) {
                    known.push_back(key);
                }
            }
        },
        &context);
    _describe(_record, reader);
    if (!context.strict) {
        return;
    }
    for (const auto& [key, member] : json.Members()) {
        if (std::ranges::find(known, key) == known.end()) {
            context.Complain(Concat("unknown field \"", key, '"'));
        }
    }
}

Json RecordView::Write() const {
    Json::Object members;
    Visitor writer(false, [&](std::string_view key, void* value, const FieldType& type) {
        members.emplace_back(key, type.write(value));
    });
    _describe(_record, writer);
    return members;
}

void RecordView::CopyFrom(RecordView original) const {
    std::vector<const void*> sources;
    sources.reserve(32);
    Visitor collector(false, [&](std::string_view, void* value, const FieldType&) { sources.push_back(value); });
    original._describe(original._record, collector);

    std::size_t next = 0;
    // Pairs fields by position: the third address gathered goes to the third field listed. A
    // longer list on this side would make at() throw.
    Visitor copier(true,
                   [&](std::string_view, void* value, const FieldType& type) { type.copy(value, sources.at(next++)); });
    _describe(_record, copier);
}

std::vector<std::string_view> RecordView::CopyMatching(RecordView original) const {
    struct Source {
        std::string_view key;
        const void* value;
        const FieldType* type;
    };
    std::vector<Source> sources;
    sources.reserve(32);
    Visitor collector(false, [&](std::string_view key, void* value, const FieldType& type) {
        sources.push_back({key, value, &type});
    });
    original._describe(original._record, collector);

    std::vector<std::string_view> clashes;
    Visitor copier(true, [&](std::string_view key, void* value, const FieldType& type) {
        const auto source = std::ranges::find(sources, key, &Source::key);
        if (source == sources.end()) {
            return;
        }
        // FieldTypeOf<T> is one object per type, so equal addresses mean equal types. An int
        // "speed" against a float "speed" is a clash: it stays uncopied and its key is returned.
        if (source->type == &type) {
            type.copy(value, source->value);
        } else {
            clashes.push_back(key);
        }
    });
    _describe(_record, copier);
    return clashes;
}

void RecordView::Relink(const CopyMap& copies) const {
    // Loading is true because relinking changes members; for types without references, relink does
    // nothing.
    Visitor linker(true, [&](std::string_view, void* value, const FieldType& type) { type.relink(value, copies); });
    _describe(_record, linker);
}

ReadResult ReadRecord(std::string_view text, RecordView record) {
    // Parse writes here only when it fails, so a valid text such as [1] still reports this
    // message.
    std::string error = "expected an object";
    const std::optional<Json> json = Json::Parse(text, &error);
    if (!json || !json->IsObject()) {
        return {false, {error}};
    }
    return ReadParsed(*json, record);
}

ReadResult ReadParsed(const Json& json, RecordView record) {
    ReadContext context;
    // The record is still read, from the first of the two, for a caller that has nothing better to salvage.
    std::optional<std::string> repeated = json.RepeatedMember();
    if (repeated) {
        // Comes before the reading, so that the limit on recorded problems can't crowd it out.
        context.Complain(Concat(*repeated, ": named twice"));
    }
    record.Read(json, context);
    return {true, std::move(context.problems), std::move(repeated)};
}

std::string WriteRecord(RecordView record) {
    return record.Write().Dump();
}

}  // namespace pelto
