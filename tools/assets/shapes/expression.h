// The arithmetic of shape files: + - * / ( ), < and >, sin, cos and tan of degrees, sqrt, and
// variables.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace motorhum::shapes {

// Throws std::runtime_error if the text is malformed or its value is not finite.
double Evaluate(std::string_view text, const std::function<double(const std::string&)>& variable);

}  // namespace motorhum::shapes
