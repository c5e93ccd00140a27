// Pelmora: the grid control. A grid bound to a data source, an in-cell editor
// that writes edited cells back to their records, the record operations, the
// property surface passed through to the grid, and the control's 15 events.
#pragma once

#include "platform/colors.h"
#include "platform/export.h"

#include <QFont>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <cstdint>

namespace pelmora {

class CellEditor;
class DataControl;
class FlexGrid;
class PictureBox;
class Recordset;
class RecordOperationFrame;

class PELMORA_EXPORT Pelmora : public QWidget {
  Q_OBJECT

  // Everything the meta-object system calls here (each property's READ and
  // WRITE, each invokable) is also the C++ API, and none of it throws: Qt
  // Designer, setProperty, invokeMethod, a signal connection and a host of
  // Pelmora.ocx reach these members with no way to catch. A failure is caught
  // at the member's edge: a put leaves the value as it was and notifies
  // nothing, a get gives the type's empty value, and the control keeps the
  // failure as its last error (LastErrorNumber, LastErrorDescription) and logs
  // one warning in "pelmora.control". Each of these calls clears the last
  // error first, so right after a call it tells that call's outcome.
  Q_PROPERTY(qint32 LastErrorNumber READ LastErrorNumber DESIGNABLE false)
  Q_PROPERTY(QString LastErrorDescription READ LastErrorDescription DESIGNABLE false)
  Q_PROPERTY(bool FindError READ FindError WRITE setFindError)
  Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE setDatabaseName)
  Q_PROPERTY(QString RecordSource READ RecordSource WRITE setRecordSource)
  Q_PROPERTY(QString RecordsetType READ RecordsetType WRITE setRecordsetType)
  Q_PROPERTY(qint32 Rowsel READ Rowsel WRITE setRowsel)
  Q_PROPERTY(uint ForeColorSel READ ForeColorSel WRITE setForeColorSel)
  Q_PROPERTY(uint GridColor READ GridColor WRITE setGridColor)
  Q_PROPERTY(uint GridColorFixed READ GridColorFixed WRITE setGridColorFixed)
  Q_PROPERTY(QFont Font READ Font WRITE setFont)
  Q_PROPERTY(qint32 MousePointer READ MousePointer WRITE setMousePointer)
  Q_PROPERTY(qint32 GridLines READ GridLines WRITE setGridLines)
  Q_PROPERTY(qint32 ScrollBars READ ScrollBars WRITE setScrollBars)
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)
  Q_PROPERTY(qint32 FixedCols READ FixedCols WRITE setFixedCols)
  Q_PROPERTY(qint32 FixedRows READ FixedRows WRITE setFixedRows)
  Q_PROPERTY(bool RightToLeft READ RightToLeft WRITE setRightToLeft)
  Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)
  Q_PROPERTY(bool AllowBigSelection READ AllowBigSelection WRITE setAllowBigSelection)
  Q_PROPERTY(bool Redraw READ Redraw WRITE setRedraw)
  Q_PROPERTY(qint32 Colsel READ Colsel WRITE setColsel)
  Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
  Q_PROPERTY(uint ForeColorFixed READ ForeColorFixed WRITE setForeColorFixed)
  Q_PROPERTY(qint32 Cols READ Cols WRITE setCols)
  Q_PROPERTY(qint32 Col READ Col WRITE setCol)
  Q_PROPERTY(qint32 Rows READ Rows WRITE setRows)
  Q_PROPERTY(qint32 Row READ Row WRITE setRow)
  Q_PROPERTY(uint BackColorSel READ BackColorSel WRITE setBackColorSel)
  Q_PROPERTY(uint BackColorFixed READ BackColorFixed WRITE setBackColorFixed)
  Q_PROPERTY(uint BackColorBkg READ BackColorBkg WRITE setBackColorBkg)
  Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)

 public:
  // The size a container gives a newly placed control, in twips.
  static constexpr double kDesignWidth = 4500;
  static constexpr double kDesignHeight = 1605;

  explicit Pelmora(QWidget* parent = nullptr);
  ~Pelmora() override;

  // The failure of the last call of the surface below; 0 and empty after a
  // call that succeeded.
  qint32 LastErrorNumber() const noexcept { return lastErrorNumber_; }
  QString LastErrorDescription() const noexcept { return lastErrorDescription_; }

  // The public flag of the record operations; nothing inside reads it.
  bool FindError() const noexcept { return AtBoundary("FindError", [&] { return FindError_; }); }
  void setFindError(bool NewValue) noexcept { AtBoundary("FindError", [&] { FindError_ = NewValue; }, NewValue); }

  // Binding (thin pass-throughs to Data1).
  QString DatabaseName() const noexcept;
  void setDatabaseName(const QString& NewName) noexcept;
  QString RecordSource() const noexcept;
  void setRecordSource(const QString& NewName) noexcept;
  QString RecordsetType() const noexcept;
  void setRecordsetType(const QString& NewName) noexcept;

  // Record operations.
  Q_INVOKABLE void Refresh() noexcept;
  Q_INVOKABLE void MoveFirst() noexcept;
  Q_INVOKABLE void MoveLast() noexcept;
  Q_INVOKABLE void MoveNext() noexcept;
  Q_INVOKABLE void MovePrevious() noexcept;
  Q_INVOKABLE void AddNewRow() noexcept;
  Q_INVOKABLE void Update() noexcept;
  Q_INVOKABLE void DeleteRow() noexcept;
  Q_INVOKABLE void CancelUpdate() noexcept;
  Q_INVOKABLE void DataToGraph() noexcept;
  Q_INVOKABLE void DrawGraph() noexcept;

  // The property surface (pass-throughs to the grid, MousePointer to the
  // control itself, ReadOnly to Data1).
  Q_INVOKABLE void setColWidth(qint32 Col, qint32 NewWidth) noexcept;
  Q_INVOKABLE void setColAlignment(qint32 Col, qint32 NewDirection) noexcept;
  Q_INVOKABLE void setColAlignmentHeader(qint32 Col, qint32 NewDirection) noexcept;
  qint32 Rowsel() const noexcept;
  void setRowsel(qint32 NewRowSel) noexcept;
  uint ForeColorSel() const noexcept;
  void setForeColorSel(uint NewColor) noexcept;
  uint GridColor() const noexcept;
  void setGridColor(uint NewColor) noexcept;
  uint GridColorFixed() const noexcept;
  void setGridColorFixed(uint NewColor) noexcept;
  QFont Font() const noexcept;
  void setFont(const QFont& New_Font) noexcept;
  qint32 MousePointer() const noexcept;
  void setMousePointer(qint32 New_MousePointer) noexcept;
  qint32 GridLines() const noexcept;
  void setGridLines(qint32 NewValue) noexcept;
  qint32 ScrollBars() const noexcept;
  void setScrollBars(qint32 NewValue) noexcept;
  QString Tag() const noexcept;
  void setTag(const QString& NewValue) noexcept;
  QString Text() const noexcept;
  void setText(const QString& NewValue) noexcept;
  bool WordWrap() const noexcept;
  void setWordWrap(bool NewValue) noexcept;
  qint32 FixedCols() const noexcept;
  void setFixedCols(qint32 NewValue) noexcept;
  qint32 FixedRows() const noexcept;
  void setFixedRows(qint32 NewValue) noexcept;
  bool RightToLeft() const noexcept;
  void setRightToLeft(bool NewDirection) noexcept;
  bool ReadOnly() const noexcept;
  void setReadOnly(bool NewValue) noexcept;
  bool AllowBigSelection() const noexcept;
  void setAllowBigSelection(bool NewValue) noexcept;
  bool Redraw() const noexcept;
  void setRedraw(bool NewRedraw) noexcept;
  qint32 Colsel() const noexcept;
  void setColsel(qint32 NewColSel) noexcept;
  uint ForeColor() const noexcept;
  void setForeColor(uint NewColor) noexcept;
  uint ForeColorFixed() const noexcept;
  void setForeColorFixed(uint NewColor) noexcept;
  Q_INVOKABLE QString TextMatrix(qint32 Row, qint32 Col) const noexcept;
  Q_INVOKABLE void setTextMatrix(qint32 Row, qint32 Col, const QString& NewText) noexcept;
  qint32 Cols() const noexcept;
  void setCols(qint32 NewCols) noexcept;
  qint32 Col() const noexcept;
  void setCol(qint32 NewCol) noexcept;
  qint32 Rows() const noexcept;
  void setRows(qint32 NewRows) noexcept;
  qint32 Row() const noexcept;
  void setRow(qint32 NewRow) noexcept;
  uint BackColorSel() const noexcept;
  void setBackColorSel(uint NewColor) noexcept;
  uint BackColorFixed() const noexcept;
  void setBackColorFixed(uint NewColor) noexcept;
  uint BackColorBkg() const noexcept;
  void setBackColorBkg(uint NewColor) noexcept;
  uint BackColor() const noexcept;
  void setBackColor(uint NewColor) noexcept;

  // The control's size in twips (the container-side Width and Height).
  double WidthTwips() const;
  double HeightTwips() const;
  void setWidthTwips(double twips);

  // Inner components, for the container application's and the tests' eyes.
  FlexGrid& Grid() const { return *flxGrid; }
  DataControl& DataSource() const { return *Data1; }
  QWidget& CellEditorWidget() const;
  QWidget& CreditStrip() const;

 signals:
  void Click();
  void Compare();
  void DblClick();
  void EnterCell();
  void KeyDown();
  void KeyPress();
  void KeyUp();
  void LeaveCell();
  void MouseDown();
  void MouseMove();
  void MouseUp();
  void RowColChange();
  void Scroll();
  void SelChange();
  void Validate();

  // A property changed (the container's notification), by name.
  void PropertyChanged(const QString& PropertyName);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class RecordOperationFrame;

  // The edge of every member of the surface: runs body, and turns a failure
  // into the last error and one warning naming member and values.
  template <typename Body, typename... Values>
  auto AtBoundary(const char* member, Body&& body, const Values&... values) const noexcept -> decltype(body()) {
    lastErrorNumber_ = 0;
    lastErrorDescription_.clear();
    try {
      return body();
    } catch (...) {
      KeepFailure(member, {QVariant::fromValue(values)...});
      return decltype(body())();
    }
  }
  void KeepFailure(const char* member, const QVariantList& values) const noexcept;
  // A put at the edge; a notifying one notifies only after its target took the value.
  enum Notification { kSilent, kNotifies };
  template <typename Body, typename... Values>
  void Put(const char* property, Notification notification, Body&& body, const Values&... values) noexcept {
    AtBoundary(
        property,
        [&] {
          body();
          if (notification == kNotifies) emit PropertyChanged(QString::fromLatin1(property));
        },
        values...);
  }

  void Initialize();
  void ConnectRelays();
  void BringGridToFront();

  // Binding, numbering and reporting.
  bool BindingGuard() const;
  void NumberRows();
  void ReportDatabaseError(std::int16_t& DataErr, std::int16_t& Response);
  void ReportFailure(int number, const QString& description);
  pelmora::Recordset& Rs() const;
  // True while the record set holds a new record that is not saved yet.
  bool PendingNewRecord() const;
  bool PendingEdit() const;
  // Makes the record a grid row shows current; a row that shows none fails
  // with "No current record." and moves nothing.
  void MoveToRecordOfRow(std::int32_t row);
  // True, after telling the user, when going to grid row `row` (-1: to
  // another record) would drop the new record pending in another row.
  bool KeepsThePendingNewRecord(std::int32_t row);

  // In-cell editor.
  void PlaceCellEditor();
  void OpenCellEditor();
  void CommitCellEdit();
  void SaveCellToRecord();
  void flxGrid_Click();
  void flxGrid_KeyPress();
  void flxGrid_LeaveCell();
  void flxGrid_Scroll();
  void txtCell_KeyDown(int& KeyCode, int Shift);
  void txtCell_LostFocus();
  bool SingleCellSelected() const;
  void FollowGridWithEditor();
  QRect CurrentCellRect() const;

  // Record operations, each in its frame.
  void FramedRefresh();
  void FramedAddNewRow();
  void FramedUpdate();
  void FramedDeleteRow();
  void FramedCancelUpdate();
  enum class MoveKind { First, Last, Next, Previous };
  void MoveRecord(MoveKind kind);
  void RemoveGridRow();
  void FollowRecord(RecordOperationFrame& frame);

  // Inner components.
  FlexGrid* flxGrid = nullptr;
  DataControl* Data1 = nullptr;
  CellEditor* txtCell = nullptr;
  PictureBox* picButtons = nullptr;

  // Fields, in their order of declaration.
  bool FindError_ = false;
  bool movingRow = false;
  std::int16_t graphCol = 0;
  std::int16_t graphColSel = 0;
  std::int16_t graphColSpan = 0;
  std::int16_t graphRow = 0;
  std::int16_t graphRowSel = 0;
  std::int16_t graphRowSpan = 0;
  std::int32_t newRecordRow = 0;
  std::int32_t editRow = 0;
  std::int32_t editCol = 0;
  QString oldCellText;
  QString newCellText;

  // The runtime's state behind the control.
  mutable qint32 lastErrorNumber_ = 0;
  mutable QString lastErrorDescription_;
  QString currentErrorDescription_;  // the description of the failure being reported
  std::int16_t mousePointer_ = 0;
};

}  // namespace pelmora
