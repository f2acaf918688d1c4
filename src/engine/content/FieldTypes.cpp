/*
 * Converts fields between their C++ types and the values of documents and stored records. Each
 * Read checks one kind of value and throws a ContentError if it does not fit, while the Write
 * functions append JSON to a string. Records go through their own describing function: ReadRecord
 * runs it with a reader that fills the fields, whereas WriteRecord and CopyRecord run it with a
 * FieldList, which notes where the fields are, and then loop over that list. The Reading that is
 * passed along supplies the document for references and decides whether damage is fatal.
 */
#include "engine/content/FieldTypes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioPlayer.h"
#include "engine/content/DocumentReader.h"
#include "engine/content/Fields.h"
#include "engine/content/RecordReader.h"
#include "engine/content/Resources.h"
#include "engine/core/Curve.h"
#include "engine/scene/Event.h"

namespace {

/// The shortest text that reads back the same. JSON has no word for what is not finite.
template <class Real>
std::string WithDecimalPoint(Real number) {
    const std::string text = fmt::format("{}", std::isfinite(number) ? number : 0);
    // A whole number gets a decimal point, so 3 is written as 3.0, while 1e+20 is left as it is.
    return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

float Float(const Value& value) { return static_cast<float>(value.Number()); }

Resources& ResourcesOf(const Reading& reading) {
    // Sprites and sounds can be read without a document, and are then looked up in the shipped
    // resources.
    return reading.document ? reading.document->Source() : Resources::Shipped();
}

DocumentReader& DocumentOf(const Reading& reading) {
    if (!reading.document) throw ContentError("only a document can refer to objects");
    return *reading.document;
}

/// Lists the fields of a record.
class FieldList final : public Fields {
public:
    // Points into the record that was described, so a list must not outlive its record.
    struct Field {
        std::string_view name;
        void* address;
        const FieldType* type;
    };

    FieldList(void* record, FieldCodec::Describer describe) {
        all.reserve(32);
        describe(record, *this);
    }

    std::vector<Field> all;

private:
    void Visit(std::string_view name, void* field, const FieldType& type, Need) override {
        all.push_back({name, field, &type});
    }
};

}  // namespace

Entity* Copying::CounterpartOf(Entity* original) const {
    const auto found = copies.find(original);
    // What was not copied along stays as it is: a reference within the copied tree moves to the
    // copy, and one that leads out of it still leads to the same entity.
    return found == copies.end() ? original : found->second;
}

namespace FieldCodec {

void Read(bool& field, const Value& value, const Reading&) { field = value.Bool(); }
void Read(long& field, const Value& value, const Reading&) { field = value.Integer(); }
void Read(float& field, const Value& value, const Reading& reading) {
    constexpr double HIGHEST = std::numeric_limits<float>::max();
    const double number = value.Number();
    // When damage is tolerated, 1e40 is noted and stored as the highest float.
    if (reading.KeepsWhatReads() && std::abs(number) > HIGHEST) {
        reading.Damaged(ContentError(value.Dump() + " is too large"));
        field = static_cast<float>(std::clamp(number, -HIGHEST, HIGHEST));
        return;
    }
    field = static_cast<float>(number);
}
void Read(double& field, const Value& value, const Reading&) { field = value.Number(); }
// Null reads as empty text.
void Read(std::string& field, const Value& value, const Reading&) { field = value.IsNull() ? "" : value.Text(); }

/// A whole number that fits the type. Where what reads is kept, any number is taken, as the nearest one that fits.
template <class Whole>
Whole WholeNumber(const Value& value, const Reading& reading) {
    // Used for short and int, whose limits a double holds exactly; those of a 64-bit type would be
    // rounded.
    constexpr double LOWEST = std::numeric_limits<Whole>::lowest();
    constexpr double HIGHEST = std::numeric_limits<Whole>::max();
    if (reading.KeepsWhatReads() && value.IsNumber()) {
        const double number = value.Number();
        // Rounds down before clamping: 2.7 becomes 2, -2.7 becomes -3, and 40000 becomes 32767 in
        // a short. Each of these differs from what was read and is therefore noted as damage.
        const double inside = std::clamp(std::floor(number), LOWEST, HIGHEST);
        if (inside != number) reading.Damaged(ContentError(value.Dump() + " is no whole number it can hold"));
        return static_cast<Whole>(inside);
    }
    // Without tolerance nothing is adjusted, so 40000 for a short throws.
    if (!std::in_range<Whole>(value.Integer())) throw ContentError(value.Dump() + " is too large");
    return static_cast<Whole>(value.Integer());
}

}  // namespace FieldCodec

void Reading::Damaged(const ContentError& error) const {
    // Returns only if there is a list to note the damage in, so a caller has to go on with a
    // usable value after this call.
    if (!damaged) throw error;
    damaged->push_back(error.what());
}

namespace FieldCodec {

void Read(short& field, const Value& value, const Reading& reading) { field = WholeNumber<short>(value, reading); }

void Read(int& field, const Value& value, const Reading& reading) { field = WholeNumber<int>(value, reading); }

void Read(Vec2& field, const Value& value, const Reading&) {
    if (!value.IsNumber() && value.Size() != 2) throw ContentError("expected [x, y], not " + value.Dump());
    // A single number fills both axes, so 2 reads as (2, 2).
    field = value.IsNumber() ? Vec2(Float(value)) : Vec2(Float(value[0]), Float(value[1]));
}

void Read(Color& field, const Value& value, const Reading&) {
    const std::optional<Color> color = Color::Parse(value.Text());
    if (!color) throw ContentError("no colour " + value.Dump());
    field = *color;
}

void Read(Curve& field, const Value& value, const Reading&) {
    std::vector<Curve::Key> keys;
    for (size_t i = 0; i < value.Size(); ++i) {
        const Value key = value[i];
        // A key is [time, value] with up to two slopes after it. A slope that is left out stays
        // unset, which is not the same as 0.
        const auto slope = [&](size_t at) { return at < key.Size() ? std::optional(Float(key[at])) : std::nullopt; };
        keys.push_back({Float(key[0]), Float(key[1]), slope(2), slope(3)});
    }
    // Equal times are accepted, and only a step back in time is refused. The field is assigned
    // after this check, so a failed read leaves it untouched.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) throw ContentError("keys out of order");
    field = Curve(std::move(keys));
}

void Read(Gradient& field, const Value& value, const Reading& reading) {
    // A plain colour is a gradient with one stop at position 0.
    std::vector<Gradient::Stop> stops(value.IsText() ? 1 : value.Size());
    for (size_t i = 0; i < stops.size(); ++i) {
        stops[i].position = value.IsText() ? 0 : Float(value[i][0]);
        Read(stops[i].color, value.IsText() ? value : value[i][1], reading);
    }
    if (!std::ranges::is_sorted(stops, {}, &Gradient::Stop::position)) throw ContentError("stops out of order");
    field = Gradient(std::move(stops));
}

void Read(Sprite& field, const Value& value, const Reading& reading) {
    field = value.IsNull() ? Sprite() : ResourcesOf(reading).FindSprite(value.Text());
    // Null clears the sprite on purpose, so only a name that finds nothing is an error.
    if (!field && !value.IsNull()) throw ContentError("no sprite " + value.Dump());
}

void Read(Sound& field, const Value& value, const Reading& reading) {
    if (!ResourcesOf(reading).HasSound(value.Text())) throw ContentError("no sound " + value.Dump());
    field.name = value.Text();
}

void Read(Event& field, const Value& value, const Reading& reading) {
    // Reading replaces the bindings and does not add to them.
    field.bindings.clear();
    // A list gives one binding for each entry, null gives none, and anything else is a single
    // binding.
    const size_t count = value.IsList() ? value.Size() : value.IsNull() ? 0 : 1;
    for (size_t i = 0; i < count; ++i) {
        // A binding needs a document and the object that the search for its target starts from. An
        // event without bindings needs neither.
        field.bindings.push_back(DocumentOf(reading).Bind(value.IsList() ? value[i] : value, *reading.object));
    }
}

int ReadEnum(std::string_view names, const Value& value) {
    std::string_view left = names;
    for (int number = 0; !left.empty(); ++number) {
        const std::string_view name = TakeListedName(left);
        // Text must match in case as well, and a number must be the position of a listed name: in
        // "X, Y, ROTATION", 2 is ROTATION. Reordering an enumeration therefore changes what stored
        // numbers mean.
        if (value.IsText() ? value.Text() == name : value.Integer() == number) return number;
    }
    throw ContentError(fmt::format("{} is not one of {}", value.Dump(), names));
}

Entity* ReadReference(const Value& value, const Reading& reading, Narrower narrow, const std::type_info& type) {
    // Null is a valid reference to nothing, while a path that finds nothing throws in Resolve.
    if (value.IsNull()) return nullptr;
    return &DocumentOf(reading).Resolve(value.Text(), *reading.object, narrow, TypeName(type));
}

void ReadRecord(void* record, Describer describe, const Value& value, const Reading& reading) {
    // Kept as far as it reads, a record is taken member by member, which needs it to be a record.
    if (reading.KeepsWhatReads() && !value.IsRecord()) throw ContentError("expected a record, not " + value.Dump());
    RecordReader reader(value, reading);
    describe(record, reader);
    reader.Finish({}, reading.document != nullptr);
}

void ReadElement(void* element, const FieldType& type, const Value& list, size_t index, const Reading& reading) {
    try {
        type.read(element, list[index], reading);
    } catch (const ContentError& error) {
        // Adds the index, so that the message leads to the bad element.
        throw error.Within(fmt::format("entry {}", index));
    }
}

void CopyEvent(Event& to, const Event& from, const Copying& copying) {
    to.bindings = from.bindings;
    // Without this, events in a copied tree would still call the objects of the original.
    for (Event::Binding& binding : to.bindings) binding.target = copying.CounterpartOf(binding.target);
}

void CopyRecord(void* to, void* from, Describer describe, const Copying& copying) {
    const FieldList targets(to, describe);
    const FieldList sources(from, describe);
    for (size_t i = 0; i < sources.all.size(); ++i) {
        // Fields are paired by position, so describing must visit the same fields in the same
        // order whatever the record holds. If the target lists fewer, `at` throws before a wrong
        // address is written.
        sources.all[i].type->copy(targets.all.at(i).address, sources.all[i].address, copying);
    }
}

void WriteText(const std::string& text, std::string& json) { json += QuotedAsJson(text); }
void WriteNumber(long number, std::string& json) { json += std::to_string(number); }
void WriteNumber(float number, std::string& json) { json += WithDecimalPoint(number); }
void WriteNumber(double number, std::string& json) { json += WithDecimalPoint(number); }

void WriteRecord(void* record, Describer describe, std::string& json) {
    const FieldList fields(record, describe);
    json += '{';
    for (const FieldList::Field& field : fields.all) {
        // Names go out unescaped, which suits the C++ identifiers that fields are named after.
        json.append("\"").append(field.name).append("\":");
        field.type->write(field.address, json);
        // Every field leaves a comma behind, and Close takes the last one off.
        json += ',';
    }
    Close('}', json);
}

void Close(char bracket, std::string& json) {
    // The opening bracket must have been written already, as `back` needs a text that is not
    // empty. After a bare "{" there is no comma to remove, and the result is "{}".
    if (json.back() == ',') json.pop_back();
    json += bracket;
}

void ThrowUnwritable(const std::type_info& type) {
    // Not a ContentError, so handlers that collect faults in content do not catch it.
    throw std::logic_error("a " + TypeName(type) + " cannot be stored");
}

}  // namespace FieldCodec
