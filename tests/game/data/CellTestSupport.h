#pragma once
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/CaptureSink.h"
#include "engine/log/Log.h"
#include "game/data/JsReader.h"

namespace celltest {

// The message of what the call throws, or "no error".
template <class F>
std::string ErrorOf(F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

// Catches the log and leaves the new-format tables the cell functions look names up in empty
// before and after each test.
class CellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Sys::JsReader::RoleFigureList.Clear();
    Sys::JsReader::BuffTableList.Clear();
    engine::Log::AddSink(sink_);
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    Sys::JsReader::RoleFigureList.Clear();
    Sys::JsReader::BuffTableList.Clear();
  }
  // The messages logged since the last call.
  std::vector<std::string> Logged() {
    std::vector<std::string> out;
    for (auto& line : sink_->Take()) out.push_back(line.message);
    return out;
  }
  static void AddRole(int id, const std::string& name) {
    Data::RoleData::Figure role;
    role.Name = name;
    Sys::JsReader::RoleFigureList.Add(id, std::move(role));
  }
  static void AddBuff(int id, const std::string& name) {
    Data::BuffTable buff;
    buff.Name = name;
    Sys::JsReader::BuffTableList.Add(id, buff);
  }

  std::shared_ptr<engine::CaptureSink> sink_ = std::make_shared<engine::CaptureSink>();
};

inline const std::string kW1 = "转换分割选项 转换错误,请检查表是否正常 输入为";
inline const std::string kW2 = "有数据转换错误,请检查表是否正常 输入为";

}  // namespace celltest
