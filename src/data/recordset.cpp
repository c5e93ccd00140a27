/*
 * Keeps a cursor and at most one pending change over a RecordStore, and turns moves, field reads
 * and field puts into calls on that store. RecordField and RecordFields hold a pointer to the
 * Recordset, so they see whatever record is current when they are called and must not outlive it.
 * After AddNew or Edit, puts collect in State::values and reach the store in Update. A move that
 * succeeds drops the pending change.
 */
#include "data/recordset.h"

#include "data/dataerrors.h"
#include "data/fieldconversion.h"

#include <limits>
#include <optional>

namespace pelmora {

// Where the cursor stands. Deleted: the record at `position` was deleted and
// nothing is current until the next move.
enum class CursorPlace { Bof, Record, Eof, Deleted };
enum class PendingChange { None, AddNew, Edit };

// While place is Record, position is the index of the current record. While it is Deleted,
// position is the index the deleted record had, and at Bof or Eof it is -1.
struct Recordset::State {
  bool readOnly = false;
  CursorPlace place = CursorPlace::Bof;
  std::int64_t position = -1;
  PendingChange pending = PendingChange::None;
  std::vector<std::optional<QVariant>> values;  // one per field; set by puts

  void Drop() {
    pending = PendingChange::None;
    values.clear();
  }
  void Start(PendingChange change, std::size_t fieldCount) {
    pending = change;
    // A nullopt differs from an optional that holds a null QVariant: the first leaves the field
    // out of the save, the second stores NULL.
    values.assign(fieldCount, std::nullopt);
  }
  void StandOn(std::int64_t record) {
    Drop();
    place = CursorPlace::Record;
    position = record;
  }
  void StandAt(CursorPlace end) {
    Drop();
    place = end;
    position = -1;
  }
};

namespace {

void RequireField(const RecordStore& store, int index) {
  if (index < 0 || index >= static_cast<int>(store.Fields().size()))
    throw DataFailure(kItemNotFound, QStringLiteral("Field index %1.").arg(index));
}

}  // namespace

QString RecordField::Name() const { return owner_->store_->Fields()[index_].name; }
FieldType RecordField::Type() const { return owner_->store_->Fields()[index_].type; }
int RecordField::Size() const { return owner_->store_->Fields()[index_].size; }

QVariant RecordField::Value() const {
  const Recordset::State& state = *owner_->state_;
  // A pending put wins over the stored value. An untouched field of a new record reads as null
  // whatever record the cursor stands on; an untouched field of an Edit falls through to the
  // store.
  if (state.pending != PendingChange::None && state.values[index_]) return *state.values[index_];
  if (state.pending == PendingChange::AddNew) return QVariant();
  if (state.place != CursorPlace::Record) throw DataFailure(kNoCurrentRecord);
  return owner_->store_->Value(state.position, index_);
}

void RecordField::setValue(const QString& text) {
  Recordset::State& state = *owner_->state_;
  if (state.pending == PendingChange::None) throw DataFailure(kNoPendingChange);
  // When the conversion throws, the assignment doesn't happen and an earlier put of the field
  // stays.
  state.values[index_] = ConvertFieldText(owner_->store_->Fields()[index_], text);
}

std::int16_t RecordFields::Count() const {
  return static_cast<std::int16_t>(owner_->store_->Fields().size());
}

RecordField RecordFields::Item(int index) const {
  RequireField(*owner_->store_, index);
  return RecordField(owner_, index);
}

Recordset::Recordset(std::unique_ptr<RecordStore> store, bool readOnly)
    : store_(std::move(store)), state_(std::make_unique<State>()) {
  state_->readOnly = readOnly || store_->IsReadOnly();
  // The count decides the starting place, so the store has to be loaded before it is handed over:
  // an SqliteStore counts 0 until Load has run, and the cursor would stay at Bof.
  if (store_->RecordCount() > 0) state_->StandOn(0);
}

Recordset::~Recordset() = default;

bool Recordset::Bof() const {
  // An empty store is at Bof and Eof at once, except right after its last record was deleted, when
  // neither is true.
  return state_->place == CursorPlace::Bof || (store_->RecordCount() == 0 && state_->place != CursorPlace::Deleted);
}

bool Recordset::Eof() const {
  return state_->place == CursorPlace::Eof || (store_->RecordCount() == 0 && state_->place != CursorPlace::Deleted);
}

std::int32_t Recordset::RecordCount() const {
  const std::int64_t count = store_->RecordCount();
  return count > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                           : static_cast<std::int32_t>(count);
}

std::int32_t Recordset::AbsolutePosition() const {
  return state_->place == CursorPlace::Record ? static_cast<std::int32_t>(state_->position) : -1;
}

void Recordset::setAbsolutePosition(std::int32_t position) {
  // Checked before StandOn, so that a refused position leaves the cursor and the pending change as
  // they were.
  if (position < 0 || position >= store_->RecordCount())
    throw DataFailure(kInvalidArgument, QStringLiteral("Position %1.").arg(position));
  state_->StandOn(position);
}

RecordFields Recordset::Fields() { return RecordFields(this); }

bool Recordset::Updatable() const { return !state_->readOnly; }

void Recordset::AddNew() {
  if (state_->readOnly) throw DataFailure(kReadOnly);
  // Puts of a change still pending are discarded. The cursor stays where it is, also after the new
  // record is saved.
  state_->Start(PendingChange::AddNew, store_->Fields().size());
}

void Recordset::Edit() {
  if (state_->readOnly) throw DataFailure(kReadOnly);
  if (state_->place != CursorPlace::Record) throw DataFailure(kNoCurrentRecord);
  state_->Start(PendingChange::Edit, store_->Fields().size());
}

void Recordset::Update() {
  State& state = *state_;
  if (state.pending == PendingChange::None) throw DataFailure(kNoPendingChange);
  // Holds the fields that were put, in ascending index order. An Edit without puts skips the
  // store, but an AddNew without puts still appends a record.
  FieldValues changes;
  for (std::size_t i = 0; i < state.values.size(); ++i)
    if (state.values[i]) changes.emplace_back(static_cast<int>(i), *state.values[i]);
  // A failed save keeps the pending change, so that it can be corrected.
  if (state.pending == PendingChange::AddNew)
    store_->AppendRecord(changes);
  else if (!changes.empty())
    store_->UpdateRecord(state.position, changes);
  state.Drop();
}

void Recordset::CancelUpdate() {
  if (state_->pending == PendingChange::None) throw DataFailure(kNoPendingChange);
  state_->Drop();
}

void Recordset::Delete() {
  if (state_->readOnly) throw DataFailure(kReadOnly);
  if (state_->place != CursorPlace::Record) throw DataFailure(kNoCurrentRecord);
  // The store goes first, so a failed delete leaves the cursor alone. Afterwards position is kept,
  // because MoveNext and MovePrevious start from it.
  store_->DeleteRecord(state_->position);
  state_->Drop();
  state_->place = CursorPlace::Deleted;
}

void Recordset::MoveFirst() {
  if (store_->RecordCount() == 0) throw DataFailure(kNoCurrentRecord);
  state_->StandOn(0);
}

void Recordset::MoveLast() {
  if (store_->RecordCount() == 0) throw DataFailure(kNoCurrentRecord);
  state_->StandOn(store_->RecordCount() - 1);
}

void Recordset::MoveNext() {
  const std::int64_t count = store_->RecordCount();
  if (count == 0 || state_->place == CursorPlace::Eof) throw DataFailure(kNoCurrentRecord);
  // The records after a deleted one moved up, so the next one now has its position.
  std::int64_t next = 0;
  // From Bof next stays 0. With three records, deleting number 2 leaves a count of 2 and next at
  // 2, so the move ends at Eof.
  if (state_->place == CursorPlace::Record) next = state_->position + 1;
  if (state_->place == CursorPlace::Deleted) next = state_->position;
  if (next >= count)
    state_->StandAt(CursorPlace::Eof);
  else
    state_->StandOn(next);
}

void Recordset::MovePrevious() {
  const std::int64_t count = store_->RecordCount();
  if (count == 0 || state_->place == CursorPlace::Bof) throw DataFailure(kNoCurrentRecord);
  // From Eof this is the last record. After record 0 was deleted it is -1, which leads to Bof.
  const std::int64_t previous = state_->place == CursorPlace::Eof ? count - 1 : state_->position - 1;
  if (previous < 0)
    state_->StandAt(CursorPlace::Bof);
  else
    state_->StandOn(std::min(previous, count - 1));
}

Recordset::EditModeValue Recordset::EditMode() const {
  switch (state_->pending) {
    case PendingChange::AddNew: return kEditAdd;
    case PendingChange::Edit: return kEditInProgress;
    case PendingChange::None: break;
  }
  return kEditNone;
}

}  // namespace pelmora
