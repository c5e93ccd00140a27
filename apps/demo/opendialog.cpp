#include "opendialog.h"

#include "data/recordsourcenames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace pelmora {

OpenDialog::OpenDialog(const QString& path, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Open database"));
  path_ = new QLineEdit(path, this);
  auto* browse = new QPushButton(tr("Browse..."), this);
  source_ = new QComboBox(this);
  source_->setEditable(true);
  source_->setMinimumContentsLength(24);

  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(path_);
  pathRow->addWidget(browse);
  auto* form = new QFormLayout(this);
  form->addRow(tr("Database file:"), pathRow);
  form->addRow(tr("Table or view:"), source_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);

  connect(browse, &QPushButton::clicked, this, &OpenDialog::Browse);
  connect(path_, &QLineEdit::editingFinished, this, &OpenDialog::ListSources);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  ListSources();
}

QString OpenDialog::DatabasePath() const { return path_->text(); }
QString OpenDialog::RecordSource() const { return source_->currentText(); }

void OpenDialog::Browse() {
  const QString file = QFileDialog::getOpenFileName(this, tr("Open database"), path_->text(),
                                                    tr("Databases (*.db *.sqlite *.sqlite3 *.mdb *.accdb);;All files (*)"));
  if (file.isEmpty()) return;
  path_->setText(file);
  ListSources();
}

void OpenDialog::ListSources() {
  const QString typed = source_->currentText();
  source_->clear();
  source_->addItems(RecordSourceNames(path_->text()));
  if (!typed.isEmpty()) source_->setCurrentText(typed);
}

}  // namespace pelmora
