#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "base/Regex.h"
#include "game/foundation/Namespaces.h"

namespace Skerrow::Helpers::Forms {

/// One field of a form; it is valid when its pattern matches anywhere in its value.
struct FormEntry {
    std::string Value;
    Base::Regex Regex{".*"};

    bool IsValid() const { return Regex.IsMatch(Value); }
};

/// Validated fields, keyed by an enumeration.
template <class T>
class Form {
public:
    /// Creates the entry on first access; the reference stays good as long as the form.
    FormEntry& operator[](T key) { return _form[key]; }

    /// Empty for an entry that was never made.
    std::string ValueOf(T key) const {
        const auto found = _form.find(key);
        return found == _form.end() ? std::string() : found->second.Value;
    }

    bool IsValid(T key) { return _form[key].IsValid(); }

    bool AllValid() const {
        return std::ranges::all_of(_form, [](const auto& field) { return field.second.IsValid(); });
    }

private:
    std::map<T, FormEntry> _form;
};

}  // namespace Skerrow::Helpers::Forms
