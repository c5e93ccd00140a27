/*
 * Lets the user type or browse to a database file and pick or type a record source. Both ways of
 * changing the path end in ListSources, which refills the source box only when the path differs
 * from the one last listed. The caller reads the two results from the widgets after the dialog is
 * accepted.
 */
#include "opendialog.h"

#include "data/recordsourcenames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace pelmora {

OpenDialog::OpenDialog(const QString& path, const QString& recordSource, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Open database"));
  path_ = new QLineEdit(path, this);
  path_->setObjectName(QStringLiteral("databasePath"));
  auto* browse = new QPushButton(tr("Browse..."), this);
  source_ = new QComboBox(this);
  source_->setObjectName(QStringLiteral("recordSource"));
  source_->setEditable(true);
  source_->setMinimumContentsLength(32);
  source_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

  // Wide enough for the whole path, up to most of the screen.
  const QFontMetrics metrics(path_->font());
  const int screenWidth = screen() ? screen()->availableGeometry().width() : 1280;
  // At 8 pixels a character the floor is 480; a path 700 wide asks for 724, and a 1280 screen caps
  // the minimum at 960.
  path_->setMinimumWidth(std::min(std::max(metrics.averageCharWidth() * 60, metrics.horizontalAdvance(path) + 24),
                                  screenWidth * 3 / 4));

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(path_, 1);
  pathRow->addWidget(browse);
  auto* form = new QFormLayout(this);
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form->addRow(tr("Database file:"), pathRow);
  form->addRow(tr("Table or view:"), source_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);

  connect(browse, &QPushButton::clicked, this, &OpenDialog::Browse);
  connect(path_, &QLineEdit::editingFinished, this, &OpenDialog::ListSources);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Fills the list before the lookup below, which would otherwise find nothing. An empty path
  // equals the initial listedPath_, so no file is read for it.
  ListSources();
  // The source that is open: one of the file's, or a statement as typed.
  if (const int open = source_->findText(recordSource); open >= 0)
    source_->setCurrentIndex(open);
  else if (!recordSource.isEmpty())
    source_->setEditText(recordSource);
}

QString OpenDialog::DatabasePath() const { return path_->text(); }
// The box is editable, so this may be typed text that is not in the list.
QString OpenDialog::RecordSource() const { return source_->currentText(); }

void OpenDialog::Browse() {
  const QString file = QFileDialog::getOpenFileName(this, tr("Open database"), path_->text(),
                                                    tr("Databases (*.db *.sqlite *.sqlite3 *.mdb *.accdb);;All files (*)"));
  if (file.isEmpty()) return;
  // setText doesn't emit editingFinished, so the list has to be refreshed by hand.
  path_->setText(file);
  ListSources();
}

void OpenDialog::ListSources() {
  // editingFinished also comes when the focus leaves an unchanged path; reading the names again
  // would discard a typed statement.
  if (path_->text() == listedPath_) return;
  listedPath_ = path_->text();
  // The choice stays when the new file has a source of that name; otherwise
  // the file's first one is chosen, never a name from another file.
  const QString chosen = source_->currentText();
  const QStringList names = RecordSourceNames(listedPath_);
  // clear() empties the edit text too, so the choice had to be read first.
  source_->clear();
  source_->addItems(names);
  // With names A and B, a chosen B gives index 1 and a chosen C gives 0; no names give -1.
  source_->setCurrentIndex(names.contains(chosen) ? int(names.indexOf(chosen)) : (names.isEmpty() ? -1 : 0));
  if (names.isEmpty()) source_->clearEditText();
}

}  // namespace pelmora
