// Registration: what registering the control file records in the per-user
// registry file, and the removal of exactly that.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace pelmora {

class Registration {
 public:
  struct Entry {
    QString key;
    QVariant value;
  };

  // OLE misc-status: set client site first, activate when visible, inside
  // out, can't link inside, recompose on resize.
  static constexpr quint32 kMiscStatus = 0x20191;
  static constexpr int kToolboxBitmapId = 30000;

  // $XDG_DATA_HOME/pelmora/registry.ini (~/.local/share by default).
  static QString RegistryFile();

  // The entries that register the control file at serverPath.
  static QList<Entry> Entries(const QString& serverPath);

  // False when the registry file could not be written.
  static bool Register(const QString& serverPath);
  static bool Unregister();
};

}  // namespace pelmora
