// Recordset: the open record set of a DataControl, with the cursor rules of
// DAO record sets: BOF/EOF, absolute positions, a pending AddNew or Edit.
#pragma once

#include "data/recordstore.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

namespace pelmora {

class Recordset;

// One field of the current record (or of the pending new record / edit).
class RecordField {
 public:
  QString Name() const;
  FieldType Type() const;
  int Size() const;
  // The value the current record holds, or the pending one; null for NULL.
  // Fails with 3021 without a current record.
  QVariant Value() const;
  // Converts the text to the field's type and puts it into the pending
  // record. Fails with 3020 without a pending AddNew or Edit, 3421 for a text
  // the type refuses, 3163 for a text longer than the field.
  void setValue(const QString& text);

 private:
  friend class Recordset;
  friend class RecordFields;
  RecordField(Recordset* owner, int index) : owner_(owner), index_(index) {}
  Recordset* owner_;
  int index_;
};

class RecordFields {
 public:
  std::int16_t Count() const;
  // Fails with 3265 ("Item not found in this collection") for a bad index.
  RecordField Item(int index) const;

 private:
  friend class Recordset;
  explicit RecordFields(Recordset* owner) : owner_(owner) {}
  Recordset* owner_;
};

class Recordset {
 public:
  explicit Recordset(std::unique_ptr<RecordStore> store, bool readOnly);
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  bool Bof() const;
  bool Eof() const;
  std::int32_t RecordCount() const;
  // Zero-based; -1 without a current record. A put makes that record current
  // (3001 for a position outside the records), dropping a pending change.
  std::int32_t AbsolutePosition() const;
  void setAbsolutePosition(std::int32_t position);
  RecordFields Fields();
  bool Updatable() const;
  // What is pending: nothing, an Edit of the current record, or an AddNew.
  enum EditModeValue { kEditNone = 0, kEditInProgress = 1, kEditAdd = 2 };
  EditModeValue EditMode() const;

  void AddNew();        // 3027 when read-only
  void Edit();          // 3027 when read-only, 3021 without a current record
  void Update();        // 3020 without a pending AddNew or Edit
  void CancelUpdate();  // 3020 without a pending AddNew or Edit
  void Delete();        // 3027 when read-only, 3021 without a current record
  void MoveFirst();     // 3021 on an empty record set
  void MoveLast();      // 3021 on an empty record set
  void MoveNext();      // 3021 when already at EOF
  void MovePrevious();  // 3021 when already at BOF

  RecordStore& Store() { return *store_; }

 private:
  friend class RecordField;
  friend class RecordFields;
  struct State;
  std::unique_ptr<RecordStore> store_;
  std::unique_ptr<State> state_;
};

}  // namespace pelmora
