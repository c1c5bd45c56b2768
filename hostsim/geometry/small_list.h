// A list that keeps its first few entries in place and spills to the heap only past them. A
// dimension chain cuts a development edge along a thousand station lines, each meeting a span or
// two: the spans met, the cuts of a span and the crossings found are a handful, and three heap
// lists per line cost as much as the cubic's solving.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace hostsim {

template <class T, size_t N>
class SmallList {
public:
    void push_back(const T& value) {
        if (size_ < N) {
            inPlace_[size_] = value;
        } else {
            if (size_ == N) spilled_.assign(inPlace_.begin(), inPlace_.end());
            spilled_.push_back(value);
        }
        ++size_;
    }
    // Keeps the first n entries (n at most the size), as a vector's erase of the rest would.
    void truncate(size_t n) {
        if (size_ > N && n <= N) {
            std::copy(spilled_.begin(), spilled_.begin() + static_cast<std::ptrdiff_t>(n), inPlace_.begin());
            spilled_.clear();
        } else if (size_ > N) {
            spilled_.resize(n);
        }
        size_ = n;
    }
    void clear() {
        size_ = 0;
        spilled_.clear();
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return size_ <= N ? inPlace_.data() : spilled_.data(); }
    T* end() { return begin() + size_; }
    const T* begin() const { return size_ <= N ? inPlace_.data() : spilled_.data(); }
    const T* end() const { return begin() + size_; }
    T& operator[](size_t i) { return begin()[i]; }
    const T& operator[](size_t i) const { return begin()[i]; }
    T& back() { return begin()[size_ - 1]; }
    const T& back() const { return begin()[size_ - 1]; }

private:
    std::array<T, N> inPlace_{};
    std::vector<T> spilled_;
    size_t size_ = 0;
};

}  // namespace hostsim
