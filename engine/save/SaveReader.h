#pragma once
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reads one save value out of its parsed JSON text strictly: a number, flag, text, list or record
// is taken only when the stored value is exactly that and fits the member's type (an int only an
// integral number within its range, a double only a finite number, a flag only true or false, a
// text only a string). Anything else throws SaveReader::Error, which names the place inside the
// value ("[3].Attr[0][1]") and what was found there. The SaveFormat readers use these checks.
class SaveReader {
 public:
  class Error : public std::exception {
   public:
    explicit Error(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    // Puts the place one level up in front: a member name or a list position.
    void Within(std::string_view place);

   private:
    std::string message_;
  };

  SaveReader() = delete;

  // An integral number in [min, max]: written as an integer, or as a number with a fraction or an
  // exponent whose value is a whole number.
  static long long Integer(const nlohmann::json& j, long long min, long long max);
  // A finite number no larger in size than `max`.
  static double Number(const nlohmann::json& j, double max);
  static bool Flag(const nlohmann::json& j);
  static const std::string& Text(const nlohmann::json& j);
  static const nlohmann::json::array_t& List(const nlohmann::json& j);
  // A list of exactly `size` elements.
  static const nlohmann::json::array_t& List(const nlohmann::json& j, std::size_t size);
  // The member of a record; a record without it is an error.
  static const nlohmann::json& Member(const nlohmann::json& j, std::string_view name);

  // Runs `read`; an error it throws gets the place put in front.
  template <class Read>
  static void At(std::string_view place, Read&& read) {
    try {
      read();
    } catch (Error& e) {
      e.Within(place);
      throw;
    }
  }
  template <class Read>
  static void At(std::size_t position, Read&& read) {
    try {
      read();
    } catch (Error& e) {
      e.Within("[" + std::to_string(position) + "]");
      throw;
    }
  }

  // Throws the error "wanted <what>, found <the stored value>".
  [[noreturn]] static void Wrong(std::string_view wanted, const nlohmann::json& found);
  // The stored value as a short text for a message.
  static std::string Shown(const nlohmann::json& j);
};

}  // namespace engine
