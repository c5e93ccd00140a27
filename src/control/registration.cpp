/*
 * Writes the control's registration into a per-user INI file and takes it out again. Entries
 * builds the full list of keys and values from the type library, and both Register and Unregister
 * walk that list, so a key added there is also removed. Each of them ends in Sync, whose result is
 * what the caller gets.
 */
#include "control/registration.h"

#include "control/typelibrary.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace pelmora {

namespace {

// QUuid gives lower-case digits; the keys and the values that refer to them all pass through here,
// so their spelling matches.
QString Braced(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

bool Sync(QSettings& settings) {
  // QSettings holds changes in memory and may write them later. Without the sync, the status would
  // not yet tell whether the file could be written.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace

QString Registration::RegistryFile() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(base).filePath(QStringLiteral("pelmora/registry.ini"));
}

QList<Registration::Entry> Registration::Entries(const QString& serverPath) {
  const TypeLibrary& library = TypeLibrary::Orvatel();
  const QString progId = library.name + QLatin1Char('.') + library.coclass.name;
  const QString version = QStringLiteral("%1.%2").arg(library.majorVersion).arg(library.minorVersion);
  const QString libid = Braced(library.libid);
  const QString iid = Braced(TypeLibrary::IdentifierResource(QStringLiteral("_IID_PELMORA")));
  const QString srciid = Braced(TypeLibrary::IdentifierResource(QStringLiteral("_SRCIID_PELMORA")));
  const QString classKey = QStringLiteral("CLSID/") + Braced(library.coclass.clsid) + QLatin1Char('/');
  const QString typeLibKey = QStringLiteral("TypeLib/") + libid + QLatin1Char('/') + version + QLatin1Char('/');
  const QString iidKey = QStringLiteral("Interface/") + iid + QLatin1Char('/');
  const QString srciidKey = QStringLiteral("Interface/") + srciid + QLatin1Char('/');
  // The identifiers link the groups: the ProgID entry leads to the class, and the class names its
  // type library and both interfaces. The bitmap number is filled in before the path is joined, so
  // a path /a/b.so gives "/a/b.so,30000" and a percent sign in it is left alone.
  return {
      {classKey + QStringLiteral("Name"), library.coclass.name},
      {classKey + QStringLiteral("ProgID"), progId},
      {classKey + QStringLiteral("Control"), true},
      {classKey + QStringLiteral("InprocServer"), serverPath},
      {classKey + QStringLiteral("MiscStatus"), kMiscStatus},
      {classKey + QStringLiteral("ToolboxBitmap"), serverPath + QStringLiteral(",%1").arg(kToolboxBitmapId)},
      {classKey + QStringLiteral("TypeLib"), libid},
      {classKey + QStringLiteral("Version"), version},
      {classKey + QStringLiteral("DefaultInterface"), iid},
      {classKey + QStringLiteral("DefaultSource"), srciid},
      {iidKey + QStringLiteral("Name"), QStringLiteral("_Pelmora")},
      {iidKey + QStringLiteral("TypeLib"), libid},
      {srciidKey + QStringLiteral("Name"), QStringLiteral("__Pelmora")},
      {srciidKey + QStringLiteral("TypeLib"), libid},
      {typeLibKey + QStringLiteral("Name"), library.name},
      {typeLibKey + QStringLiteral("LCID"), library.lcid},
      {typeLibKey + QStringLiteral("Path"), serverPath},
      {progId + QStringLiteral("/CLSID"), Braced(library.coclass.clsid)},
  };
}

bool Registration::Register(const QString& serverPath) {
  QSettings settings(RegistryFile(), QSettings::IniFormat);
  for (const Entry& entry : Entries(serverPath)) settings.setValue(entry.key, entry.value);
  return Sync(settings);
}

bool Registration::Unregister() {
  QSettings settings(RegistryFile(), QSettings::IniFormat);
  // The empty path is enough, because the server path goes only into values and never into a key.
  for (const Entry& entry : Entries(QString())) settings.remove(entry.key);
  return Sync(settings);
}

}  // namespace pelmora
