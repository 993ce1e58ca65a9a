/*
 * Works out an arithmetic expression in one left-to-right pass by recursive descent, without
 * building a tree. Each level of precedence is a method that calls the next tighter one, from
 * Comparison through Sum and Product to Factor, and brackets lead back to Comparison. They share
 * rest_, the text not yet consumed, which shrinks as symbols, names and numbers are taken off its
 * front.
 */
#include "assets/shapes/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <glm/trigonometric.hpp>

namespace motorhum::shapes {
namespace {

class Parser {
 public:
  Parser(std::string_view text, const std::function<double(const std::string&)>& variable)
      : text_(text), rest_(text), variable_(variable) {}

  double Whole() {
    const double value = Comparison();
    // Leftover text is an error, so "1 < 2 < 3" fails here at its second "<". Infinity from a
    // division by zero and NaN from the root of a negative number are caught here too, if they
    // reach the result.
    if (!rest_.empty() || !std::isfinite(value)) Fail();
    return value;
  }

 private:
  double Comparison() {
    const double left = Sum();
    if (Take('<')) return left < Sum() ? 1 : 0;
    if (Take('>')) return left > Sum() ? 1 : 0;
    return left;
  }

  double Sum() {
    double value = Product();
    while (true) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Factor();
    while (true) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  double Factor() {
    // The minus binds tighter than * and /, and it may be repeated: "--2" is 2.
    if (Take('-')) return -Factor();
    if (Take('(')) return Bracketed();
    if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front())) != 0) {
      const std::string name = Name();
      return Take('(') ? Call(name, Bracketed()) : variable_(name);
    }
    double number = 0;
    // from_chars does not skip spaces itself; the failed Take calls above have already removed
    // them.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc{}) Fail();
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  double Bracketed() {
    const double value = Comparison();
    if (!Take(')')) Fail();
    return value;
  }

  double Call(const std::string& function, double argument) const {
    if (function == "sin") return std::sin(glm::radians(argument));
    if (function == "cos") return std::cos(glm::radians(argument));
    if (function == "tan") return std::tan(glm::radians(argument));
    if (function == "sqrt") return std::sqrt(argument);
    Fail();
  }

  std::string Name() {
    std::string name;
    while (!rest_.empty() &&
           (std::isalnum(static_cast<unsigned char>(rest_.front())) != 0 || rest_.front() == '_')) {
      name += rest_.front();
      rest_.remove_prefix(1);
    }
    return name;
  }

  // Drops leading spaces even when the wanted character does not follow, which also clears the end
  // of the text before Whole checks for leftovers.
  bool Take(char wanted) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(wanted)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void Fail() const {
    throw std::runtime_error("cannot work out \"" + std::string{text_} + "\"");
  }

  std::string_view text_;
  std::string_view rest_;
  const std::function<double(const std::string&)>& variable_;
};

}  // namespace

double Evaluate(std::string_view text, const std::function<double(const std::string&)>& variable) {
  return Parser{text, variable}.Whole();
}

}  // namespace motorhum::shapes
