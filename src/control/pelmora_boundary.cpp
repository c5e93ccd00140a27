// The edge of the control's surface: a failure there becomes the last error
// and one warning; the record operations' invokables hand on to their frames.
#include "control/pelmora.h"

#include "platform/failure.h"

#include <QFont>
#include <QLoggingCategory>
#include <QStringList>

namespace pelmora {

namespace {

Q_LOGGING_CATEGORY(lcControl, "pelmora.control")

QString ValueText(const QVariant& value) {
  // Strings get quotes so that the text "12" stands apart from the number 12 and an empty text
  // still shows; a font is written as its QFont description.
  switch (value.metaType().id()) {
    case QMetaType::QString: return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QMetaType::QFont: return value.value<QFont>().toString();
    default: return value.toString();
  }
}

}  // namespace

// Takes no exception argument: the failure comes from the exception in flight, so call this only
// from inside a catch block. It is const so that property getters can use it too, which needs the
// last-error fields to be mutable.
void Pelmora::KeepFailure(const char* member, const QVariantList& values) const noexcept {
  const Failure failure = Failure::OfCurrentException();
  lastErrorNumber_ = failure.Number();
  lastErrorDescription_ = failure.Description();
  QStringList texts;
  for (const QVariant& value : values) texts.append(ValueText(value));
  // The values 2 and 3 under TextMatrix read "TextMatrix (2, 3)"; without values the bare name
  // stands, with no empty brackets.
  const QString call = texts.isEmpty() ? QString::fromLatin1(member)
                                       : QStringLiteral("%1 (%2)").arg(QLatin1String(member), texts.join(QStringLiteral(", ")));
  qCWarning(lcControl).noquote() << QStringLiteral("%1: error %2, %3").arg(call).arg(failure.Number()).arg(failure.Description());
}

// A step that fails inside RecordOperationFrame::Run is reported there and does not reach
// AtBoundary. What is thrown outside a step does, such as from PendingEdit() in FramedUpdate.
void Pelmora::Refresh() noexcept { AtBoundary("Refresh", [&] { FramedRefresh(); }); }
void Pelmora::MoveFirst() noexcept { AtBoundary("MoveFirst", [&] { MoveRecord(MoveKind::First); }); }
void Pelmora::MoveLast() noexcept { AtBoundary("MoveLast", [&] { MoveRecord(MoveKind::Last); }); }
void Pelmora::MoveNext() noexcept { AtBoundary("MoveNext", [&] { MoveRecord(MoveKind::Next); }); }
void Pelmora::MovePrevious() noexcept { AtBoundary("MovePrevious", [&] { MoveRecord(MoveKind::Previous); }); }
void Pelmora::AddNewRow() noexcept { AtBoundary("AddNewRow", [&] { FramedAddNewRow(); }); }
void Pelmora::Update() noexcept { AtBoundary("Update", [&] { FramedUpdate(); }); }
void Pelmora::DeleteRow() noexcept { AtBoundary("DeleteRow", [&] { FramedDeleteRow(); }); }
void Pelmora::CancelUpdate() noexcept { AtBoundary("CancelUpdate", [&] { FramedCancelUpdate(); }); }

}  // namespace pelmora
