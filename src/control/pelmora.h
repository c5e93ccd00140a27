// Pelmora: the grid control. A grid bound to a data source, an in-cell editor
// that writes edited cells back to their records, the record operations, the
// property surface passed through to the grid, and the control's 15 events.
#pragma once

#include "platform/colors.h"
#include "platform/export.h"

#include <QFont>
#include <QString>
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

  // The public flag of the record operations; nothing inside reads it.
  bool FindError() const { return FindError_; }
  void setFindError(bool NewValue) { FindError_ = NewValue; }

  // Binding (thin pass-throughs to Data1).
  QString DatabaseName() const;
  void setDatabaseName(const QString& NewName);
  QString RecordSource() const;
  void setRecordSource(const QString& NewName);
  QString RecordsetType() const;
  void setRecordsetType(const QString& NewName);

  // Record operations.
  Q_INVOKABLE void Refresh();
  Q_INVOKABLE void MoveFirst();
  Q_INVOKABLE void MoveLast();
  Q_INVOKABLE void MoveNext();
  Q_INVOKABLE void MovePrevious();
  Q_INVOKABLE void AddNewRow();
  Q_INVOKABLE void Update();
  Q_INVOKABLE void DeleteRow();
  Q_INVOKABLE void CancelUpdate();
  Q_INVOKABLE void DataToGraph();
  Q_INVOKABLE void DrawGraph();

  // The property surface (pass-throughs to the grid, MousePointer to the
  // control itself, ReadOnly to Data1).
  Q_INVOKABLE void setColWidth(qint32 Col, qint32 NewWidth);
  Q_INVOKABLE void setColAlignment(qint32 Col, qint32 NewDirection);
  Q_INVOKABLE void setColAlignmentHeader(qint32 Col, qint32 NewDirection);
  qint32 Rowsel() const;
  void setRowsel(qint32 NewRowSel);
  uint ForeColorSel() const;
  void setForeColorSel(uint NewColor);
  uint GridColor() const;
  void setGridColor(uint NewColor);
  uint GridColorFixed() const;
  void setGridColorFixed(uint NewColor);
  QFont Font() const;
  void setFont(const QFont& New_Font);
  qint32 MousePointer() const;
  void setMousePointer(qint32 New_MousePointer);
  qint32 GridLines() const;
  void setGridLines(qint32 NewValue);
  qint32 ScrollBars() const;
  void setScrollBars(qint32 NewValue);
  QString Tag() const;
  void setTag(const QString& NewValue);
  QString Text() const;
  void setText(const QString& NewValue);
  bool WordWrap() const;
  void setWordWrap(bool NewValue);
  qint32 FixedCols() const;
  void setFixedCols(qint32 NewValue);
  qint32 FixedRows() const;
  void setFixedRows(qint32 NewValue);
  bool RightToLeft() const;
  void setRightToLeft(bool NewDirection);
  bool ReadOnly() const;
  void setReadOnly(bool NewValue);
  bool AllowBigSelection() const;
  void setAllowBigSelection(bool NewValue);
  bool Redraw() const;
  void setRedraw(bool NewRedraw);
  qint32 Colsel() const;
  void setColsel(qint32 NewColSel);
  uint ForeColor() const;
  void setForeColor(uint NewColor);
  uint ForeColorFixed() const;
  void setForeColorFixed(uint NewColor);
  Q_INVOKABLE QString TextMatrix(qint32 Row, qint32 Col) const;
  Q_INVOKABLE void setTextMatrix(qint32 Row, qint32 Col, const QString& NewText);
  qint32 Cols() const;
  void setCols(qint32 NewCols);
  qint32 Col() const;
  void setCol(qint32 NewCol);
  qint32 Rows() const;
  void setRows(qint32 NewRows);
  qint32 Row() const;
  void setRow(qint32 NewRow);
  uint BackColorSel() const;
  void setBackColorSel(uint NewColor);
  uint BackColorFixed() const;
  void setBackColorFixed(uint NewColor);
  uint BackColorBkg() const;
  void setBackColorBkg(uint NewColor);
  uint BackColor() const;
  void setBackColor(uint NewColor);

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

  // Record operations.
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
  QString currentErrorDescription_;  // the description of the failure being reported
  std::int16_t mousePointer_ = 0;
};

}  // namespace pelmora
