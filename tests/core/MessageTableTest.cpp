/*
 * Checks MessageTable, a fixed table of kSize text slots read by number through At or by
 * MessageSlot through operator[]. It also checks FillMessageTable, which writes the English or
 * Chinese text of each used slot. A new table holds an empty string in every slot, and filling
 * leaves the unused slots empty in both languages.
 */
#include <gtest/gtest.h>

#include "app/MessageTable.h"

namespace zolt {
namespace {

// At takes a plain slot number, and every number below kSize must be readable before any fill.
TEST(MessageTableTest, EmptyUntilFilled) {
  const MessageTable table;
  for (int slot = 0; slot < MessageTable::kSize; ++slot) EXPECT_EQ(table.At(slot), "") << slot;
}

TEST(MessageTableTest, EveryLanguageValueButFourIsEnglish) {
  // Every value listed, 100 and -4 included, reaches FillMessageTable through static_cast and must
  // fall back to English; Chinese is checked on its own after the loop.
  for (const int value : {9, 0, 1, 3, 5, 100, -4}) {
    MessageTable table;
    FillMessageTable(table, static_cast<InterfaceLanguage>(value));
    EXPECT_EQ(table[MessageSlot::NoSuitableMotors], "No Suitable Motors can be found!") << value;
  }
  MessageTable table;
  FillMessageTable(table, InterfaceLanguage::Chinese);
  EXPECT_EQ(table[MessageSlot::NoSuitableMotors], "找不到合适的电机！");
}

// Texts are compared byte for byte, so punctuation such as the full-width exclamation marks, the
// doubled one in slot 7 and the trailing colons must stay exactly as written. The rows need not be
// in slot order.
TEST(MessageTableTest, SlotsHoldTheirExactTexts) {
  MessageTable english;
  FillMessageTable(english, InterfaceLanguage::English);
  MessageTable chinese;
  FillMessageTable(chinese, InterfaceLanguage::Chinese);
  const struct {
    int slot;
    const char* english;
    const char* chinese;
  } rows[] = {
      {0, "Travel Distance is NOT defined！", "运动距离未设置！"},
      {1, "Payload Mass is NOT defined！", "有效负载质量未设置！"},
      {2, "Max Velocity is NOT defined！", "最大速度未设置！"},
      {3, "Max Acceleration is NOT defined！", "最大加速度未设置！"},
      {4, "Travel Time is NOT defined！", "运动时间未设置！"},
      {6, "Velocity too low or Travel Time too short, Calculation failed！",
       "速度太低或运动时间太短，无法计算！"},
      {7, "Acceleration too low or Travel Time too short, Calculation failed！！",
       "加速度太低或运动时间太短，无法计算！"},
      {8, "Preference options haven't been selected！", "优先满足条件未选择！"},
      {10, "The Selected Motor is NOT suitable for the application！", "选中的电机不合适！"},
      {11, "No Suitable Motors can be found!", "找不到合适的电机！"},
      {12, "You can just choose one from three！", "优先满足条件, 只能三选一！"},
      {13, "You can just choose one or two from three！", "优先满足条件, 只能三选二或三选一！"},
      {14, "Rotation Angle is NOT defined!", "旋转角度未设置！"},
      {16, "Payload Inertia is NOT defined！", "有效负载惯量未设置！"},
      {20, "No motors are listed for this motor family!", "该电机系列没有列出电机！"},
      {22, "Incline Angle must be between -90 and 90 degrees!", "倾斜角度必须在-90到90度之间！"},
      {23, "S-Curve must be between 0 and 100%!", "S曲线比例必须在0到100%之间！"},
      {17, "A motor family or motor list is larger than 64 MiB and can NOT be read！",
       "电机系列或电机列表文件超过64 MiB，无法读取！"},
      {30, "The file is not a sizing case: it is not JSON text！",
       "该文件不是选型案例：它不是JSON文本！"},
      {31, "The sizing case is cut short: the file ends in the middle of it！",
       "选型案例不完整：文件在中途结束！"},
      {32,
       "The file is not a sizing case of this program, or it is damaged: a value is missing or "
       "of the wrong kind at",
       "该文件不是本程序的选型案例，或已损坏：以下位置的值缺失或类型错误"},
      {33,
       "The sizing case comes from a newer version of the program and can NOT be opened: format "
       "version",
       "该选型案例来自更新版本的程序，无法打开：格式版本"},
      {34, "The file is 1 MiB or larger and is NOT a sizing case！",
       "文件大于或等于1 MiB，不是选型案例！"},
      {35, "This is a folder, NOT a sizing case file！", "这是一个文件夹，不是选型案例文件！"},
      {36, "This is a special file (a pipe, a device or a socket), NOT a sizing case file！",
       "这是一个特殊文件（管道、设备或套接字），不是选型案例文件！"},
      {37, "The file can NOT be read！", "无法读取该文件！"},
      {38,
       "The case was opened, but this part of it could NOT be applied and was left as the page "
       "allows:",
       "案例已打开，但以下内容无法应用，已按页面允许的状态保留："},
      {39, "The sizing case could NOT be saved:", "无法保存选型案例："},
      {40, "The report could NOT be written！", "报告无法写入！"},
      {41, "The plots could NOT be written！", "曲线图无法写入！"},
      {42, "Nothing to export yet: press \"Calculate Profile\" first！",
       "尚无可导出的内容：请先按“计算曲线”！"},
  };
  int filled = 0;
  for (const auto& row : rows) {
    EXPECT_EQ(english.At(row.slot), row.english) << row.slot;
    EXPECT_EQ(chinese.At(row.slot), row.chinese) << row.slot;
    ++filled;
  }
  // Every other slot stays empty in both languages.
  for (int slot = 0; slot < MessageTable::kSize; ++slot) {
    // Slots that no row names must stay empty in both tables, so adding a text to FillMessageTable
    // needs a matching row here too.
    bool listed = false;
    for (const auto& row : rows) listed = listed || row.slot == slot;
    if (!listed) {
      EXPECT_EQ(english.At(slot), "") << slot;
      EXPECT_EQ(chinese.At(slot), "") << slot;
    }
  }
}

}  // namespace
}  // namespace zolt
