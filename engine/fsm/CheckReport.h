#pragma once
#include <string>
#include <vector>

namespace engine::fsm {

// The errors and warnings the checks found over one template or a folder of them, in the order
// found. A template with an error is not run; warnings do not stop it.
class CheckReport {
 public:
  struct Finding {
    bool error = true;
    std::string text;
  };

  void Error(std::string text) { findings_.push_back({true, std::move(text)}); }
  void Warning(std::string text) { findings_.push_back({false, std::move(text)}); }
  void Append(const CheckReport& other);

  const std::vector<Finding>& Findings() const { return findings_; }
  int Errors() const;
  int Warnings() const;
  // Writes every finding to the engine's log, each line starting with "[Fsm] ".
  void Log() const;

 private:
  std::vector<Finding> findings_;
};

}  // namespace engine::fsm
