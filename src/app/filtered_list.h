// A lazy filter over a list: each call of next() yields the next entry that
// passes the test, in list order, and nothing (nullptr) once the list is
// exhausted. The list must outlive the filter.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace pm {

template <class T, class Values>
class FilteredList {
public:
    using Test = bool (*)(const T&, const Values&);
    FilteredList(const std::vector<T>& list, Values values, Test test)
        : list_(list), values_(std::move(values)), test_(test) {}

    const T* next() {
        while (pos_ < list_.size()) {
            const T& item = list_[pos_++];
            if (test_(item, values_)) return &item;
        }
        return nullptr;
    }

private:
    const std::vector<T>& list_;
    Values values_;
    Test test_;
    std::size_t pos_ = 0;
};

}  // namespace pm
