#pragma once

namespace zolt {

// The fixed slots of the message table; the readers index the table by these numbers.
enum class MessageSlot : int {
  TravelDistanceNotDefined = 0,
  PayloadMassNotDefined = 1,
  MaxVelocityNotDefined = 2,
  MaxAccelerationNotDefined = 3,
  TravelTimeNotDefined = 4,
  VelocityTooLow = 6,
  AccelerationTooLow = 7,
  PreferencesNotSelected = 8,
  SelectedMotorNotSuitable = 10,
  NoSuitableMotors = 11,
  ChooseOneFromThree = 12,
  ChooseOneOrTwoFromThree = 13,
  RotationAngleNotDefined = 14,
  PayloadInertiaNotDefined = 16,
  ListFileTooLarge = 17,
  NoMotorsListed = 20,
  InclineOutOfRange = 22,
  SCurveOutOfRange = 23,
  // Sizing-case files.
  CaseNotJson = 30,
  CaseTruncated = 31,
  CaseWrongContent = 32,
  CaseNewerVersion = 33,
  CaseTooLarge = 34,
  CaseIsFolder = 35,
  CaseNotRegularFile = 36,
  CaseUnreadable = 37,
  CasePartlyApplied = 38,
  CaseNotSaved = 39,
  // The report and the plots.
  ReportNotWritten = 40,
  PlotsNotWritten = 41,
  NothingToExport = 42,
};

}  // namespace zolt
