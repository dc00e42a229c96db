/*
 * Fills a MessageTable with the message texts of one language. A private table pairs each
 * MessageSlot with its English and Chinese text; FillMessageTable, a friend of MessageTable,
 * copies the chosen language's text into the slot whose index is the enum's value and records
 * which language it used. Slots not named in the table are never written, so they stay empty on a
 * fresh table. Every row has both texts, so filling again in the other language overwrites exactly
 * the same slots.
 */
#include "app/MessageTable.h"

namespace zolt {
namespace {

// One row of kMessages: the slot it fills and its text in each language.
struct MessageText {
  MessageSlot slot;
  const char* english;
  const char* chinese;
};

// The texts exactly as shown, fullwidth marks included; slots 11 and 14 end in an ASCII "!" in
// English and slot 7 in two fullwidth marks.
constexpr MessageText kMessages[] = {
    {MessageSlot::TravelDistanceNotDefined, "Travel Distance is NOT defined！", "运动距离未设置！"},
    {MessageSlot::PayloadMassNotDefined, "Payload Mass is NOT defined！", "有效负载质量未设置！"},
    {MessageSlot::MaxVelocityNotDefined, "Max Velocity is NOT defined！", "最大速度未设置！"},
    {MessageSlot::MaxAccelerationNotDefined, "Max Acceleration is NOT defined！",
     "最大加速度未设置！"},
    {MessageSlot::TravelTimeNotDefined, "Travel Time is NOT defined！", "运动时间未设置！"},
    {MessageSlot::VelocityTooLow, "Velocity too low or Travel Time too short, Calculation failed！",
     "速度太低或运动时间太短，无法计算！"},
    {MessageSlot::AccelerationTooLow,
     "Acceleration too low or Travel Time too short, Calculation failed！！",
     "加速度太低或运动时间太短，无法计算！"},
    {MessageSlot::PreferencesNotSelected, "Preference options haven't been selected！",
     "优先满足条件未选择！"},
    {MessageSlot::SelectedMotorNotSuitable,
     "The Selected Motor is NOT suitable for the application！", "选中的电机不合适！"},
    {MessageSlot::NoSuitableMotors, "No Suitable Motors can be found!", "找不到合适的电机！"},
    {MessageSlot::ChooseOneFromThree, "You can just choose one from three！",
     "优先满足条件, 只能三选一！"},
    {MessageSlot::ChooseOneOrTwoFromThree, "You can just choose one or two from three！",
     "优先满足条件, 只能三选二或三选一！"},
    {MessageSlot::RotationAngleNotDefined, "Rotation Angle is NOT defined!", "旋转角度未设置！"},
    {MessageSlot::PayloadInertiaNotDefined, "Payload Inertia is NOT defined！",
     "有效负载惯量未设置！"},
    {MessageSlot::NoMotorsListed, "No motors are listed for this motor family!",
     "该电机系列没有列出电机！"},
    {MessageSlot::InclineOutOfRange, "Incline Angle must be between -90 and 90 degrees!",
     "倾斜角度必须在-90到90度之间！"},
    {MessageSlot::SCurveOutOfRange, "S-Curve must be between 0 and 100%!",
     "S曲线比例必须在0到100%之间！"},
    {MessageSlot::CaseNotJson, "The file is not a sizing case: it is not JSON text！",
     "该文件不是选型案例：它不是JSON文本！"},
    {MessageSlot::CaseTruncated,
     "The sizing case is cut short: the file ends in the middle of it！",
     "选型案例不完整：文件在中途结束！"},
    {MessageSlot::CaseWrongContent,
     "The file is not a sizing case of this program, or it is damaged: a value is missing or of "
     "the wrong kind at",
     "该文件不是本程序的选型案例，或已损坏：以下位置的值缺失或类型错误"},
    {MessageSlot::CaseNewerVersion,
     "The sizing case comes from a newer version of the program and can NOT be opened: format "
     "version",
     "该选型案例来自更新版本的程序，无法打开：格式版本"},
    {MessageSlot::CaseTooLarge, "The file is 1 MiB or larger and is NOT a sizing case！",
     "文件大于或等于1 MiB，不是选型案例！"},
    {MessageSlot::CaseIsFolder, "This is a folder, NOT a sizing case file！",
     "这是一个文件夹，不是选型案例文件！"},
    {MessageSlot::CaseNotRegularFile,
     "This is a special file (a pipe, a device or a socket), NOT a sizing case file！",
     "这是一个特殊文件（管道、设备或套接字），不是选型案例文件！"},
    {MessageSlot::CaseUnreadable, "The file can NOT be read！", "无法读取该文件！"},
    {MessageSlot::CasePartlyApplied,
     "The case was opened, but this part of it could NOT be applied and was left as the page "
     "allows:",
     "案例已打开，但以下内容无法应用，已按页面允许的状态保留："},
    {MessageSlot::CaseNotSaved, "The sizing case could NOT be saved:", "无法保存选型案例："},
    {MessageSlot::ListFileTooLarge,
     "A motor family or motor list is larger than 64 MiB and can NOT be read！",
     "电机系列或电机列表文件超过64 MiB，无法读取！"},
    {MessageSlot::ReportNotWritten, "The report could NOT be written！", "报告无法写入！"},
    {MessageSlot::PlotsNotWritten, "The plots could NOT be written！", "曲线图无法写入！"},
    {MessageSlot::NothingToExport, "Nothing to export yet: press \"Calculate Profile\" first！",
     "尚无可导出的内容：请先按“计算曲线”！"},
};

}  // namespace

void FillMessageTable(MessageTable& table, InterfaceLanguage language) {
  const bool chinese = IsChinese(language);
  // Any value other than Chinese is stored as English, so after a fill Language() returns one of
  // the two enumerators even if the caller passed another number.
  table.language_ = chinese ? InterfaceLanguage::Chinese : InterfaceLanguage::English;
  // The loop writes every row with the language chosen once above; if two rows named the same
  // slot, the later one would win.
  for (const MessageText& message : kMessages) {
    // std::array's operator[] does not check the index, so each MessageSlot listed here must have
    // a value below MessageTable::kSize, 100.
    table.slots_[static_cast<int>(message.slot)] = chinese ? message.chinese : message.english;
  }
}

}  // namespace zolt
