// Control arrays: controls of one kind addressed by a 16-bit index, as the page handlers
// receive them (txt_gm8(3), txt_gm8_LostFocus(Index)).
//
// Indices may be sparse (a page may use only 5 and 6). Addressing an index that does not
// exist is a fault of the program, never of the input: it throws std::logic_error naming the
// array, which ends the program if nothing catches it, as the original run-time error did.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vbui {

template <class T>
class ControlArray {
public:
    explicit ControlArray(QString name = {}) : name_(std::move(name)) {}

    // Adds a control under an index (replacing none: a doubled index is a program fault).
    // The control keeps its Qt parent as owner; its objectName becomes "name_index".
    T* add(int16_t index, T* control) {
        if (items_.count(index)) throw std::logic_error(what("doubled index", index));
        if (!name_.isEmpty()) control->setObjectName(QStringLiteral("%1_%2").arg(name_).arg(index));
        items_[index] = control;
        return control;
    }

    T& operator()(int16_t index) const {
        auto it = items_.find(index);
        if (it == items_.end()) throw std::logic_error(what("no element", index));
        return *it->second;
    }

    bool contains(int16_t index) const { return items_.count(index) != 0; }
    std::size_t size() const { return items_.size(); }
    std::vector<int16_t> indices() const {
        std::vector<int16_t> v;
        for (const auto& [i, c] : items_) v.push_back(i);
        return v;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Connects a signal of every element present now to handler(index, signal arguments...),
    // as the array's one event procedure with the Index argument.
    template <class... Args, class F>
    void connect(void (T::*signal)(Args...), QObject* context, F handler) const {
        for (const auto& [i, c] : items_) {
            const int16_t index = i;
            QObject::connect(c, signal, context, [handler, index](Args... a) { handler(index, a...); });
        }
    }

private:
    std::string what(const char* fault, int16_t index) const {
        return std::string("control array ") + name_.toStdString() + ": " + fault + " " + std::to_string(index);
    }
    QString name_;
    std::map<int16_t, T*> items_;
};

}  // namespace vbui
