// A fitting evaluated once from the confirmed record, before any document is made: one plain,
// const value of the whole fitting (every component's completed sizes and developments, and the
// values the outputs print), or the refusal the user is told. The renderers draw that value;
// they neither complete, develop nor refuse. A drawing's sheet is planned once too, by the
// drawing's check on the sheet chosen: the plan travels with the value to the drawing, which
// draws from it and plans nothing again.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

// A value of the type its maker gives, shared and never changed after it is made, so that every
// reader reads the same one.
class SharedValue {
public:
    SharedValue() = default;
    template <class Value>
    explicit SharedValue(Value value) : value_(std::make_shared<const Value>(std::move(value))), type_(&typeid(Value)) {}

    bool empty() const { return !value_; }

    // The value as the type it was made of; asking for another type is a slip in the command
    // table (a renderer bound to another command's evaluation).
    template <class Value>
    const Value& as() const {
        if (!value_ || *type_ != typeid(Value)) throw std::logic_error("fitting of another kind");
        return *static_cast<const Value*>(value_.get());
    }
    // The value when it is one of that type; none when empty or of another.
    template <class Value>
    const Value* find() const {
        if (!value_ || *type_ != typeid(Value)) return nullptr;
        return static_cast<const Value*>(value_.get());
    }

private:
    std::shared_ptr<const void> value_;
    const std::type_info* type_ = nullptr;
};

// A drawing's sheet as its check planned it on the sheet chosen (the drawing kit's plan: the
// views' scale and move, the tables' places); empty where none was made, and the drawing plans it.
class PlannedSheet : public SharedValue {
public:
    using SharedValue::SharedValue;
};

// The value of one command's fitting, of the type its evaluation makes and its renderers take,
// with the sheet its drawing's check planned.
class Fitting : public SharedValue {
public:
    using SharedValue::SharedValue;

    // The same fitting, its drawing on the sheet `plan`.
    Fitting onSheet(PlannedSheet plan) const {
        Fitting planned = *this;
        planned.sheet_ = std::move(plan);
        return planned;
    }
    const PlannedSheet& sheet() const { return sheet_; }

private:
    PlannedSheet sheet_;
};

// What an evaluation gives: the fitting, or why it cannot be built. An empty refusal text is the
// general "Размеры заданы неверно. Построение невозможно.".
struct Evaluation {
    Fitting fitting;
    std::optional<std::wstring> refusal;

    template <class Value>
    static Evaluation of(Value value) {
        return {Fitting(std::move(value)), std::nullopt};
    }
    static Evaluation refused(std::wstring text = {}) { return {Fitting(), std::move(text)}; }
    bool isRefused() const { return refusal.has_value(); }
};

// What a drawing's check of its sheet gives: the refusal when the sheet chosen cannot hold the
// drawing, else the plan made on it.
struct SheetCheck {
    std::optional<std::wstring> refusal;
    PlannedSheet plan;
    // Refused on every format the user may choose, the drawing as it is asked for.
    bool noFormat = false;
};
