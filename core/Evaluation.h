// A fitting evaluated once from the confirmed record, before any document is made: one plain,
// const value of the whole fitting (every component's completed sizes and developments, and the
// values the outputs print), or the refusal the user is told. The renderers draw that value;
// they neither complete, develop nor refuse.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

// The value of one command's fitting, of the type its evaluation makes and its renderers take.
// Shared and never changed after the evaluation, so every output reads the same value.
class Fitting {
public:
    Fitting() = default;
    template <class Value>
    explicit Fitting(Value value) : value_(std::make_shared<const Value>(std::move(value))), type_(&typeid(Value)) {}

    bool empty() const { return !value_; }

    // The value as the type it was made of; asking for another type is a slip in the command
    // table (a renderer bound to another command's evaluation).
    template <class Value>
    const Value& as() const {
        if (!value_ || *type_ != typeid(Value)) throw std::logic_error("fitting of another kind");
        return *static_cast<const Value*>(value_.get());
    }

private:
    std::shared_ptr<const void> value_;
    const std::type_info* type_ = nullptr;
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
