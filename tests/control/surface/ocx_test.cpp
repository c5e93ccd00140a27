// Pelmora.ocx through its C entry points alone: loaded with dlopen, it
// registers, creates a control through its factory, and unregisters.
#include "pelmoraocx.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const char kClassId[] = "{28835996-4D71-476D-ADD3-92C204E0DBC2}";

template <typename Function>
Function* Entry(void* library, const char* name) {
  return reinterpret_cast<Function*>(dlsym(library, name));
}

class ControlFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    library = dlopen(PELMORA_OCX_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    canUnloadNow = Entry<PelmoraStatus()>(library, "DllCanUnloadNow");
    getClassObject = Entry<PelmoraStatus(const char*, PelmoraClassFactory**)>(library, "DllGetClassObject");
    registerServer = Entry<PelmoraStatus()>(library, "DllRegisterServer");
    unregisterServer = Entry<PelmoraStatus()>(library, "DllUnregisterServer");
    versionValue = Entry<const char*(const char*)>(library, "PelmoraVersionValue");
    ASSERT_TRUE(canUnloadNow && getClassObject && registerServer && unregisterServer && versionValue);
  }
  void TearDown() override {
    if (library) dlclose(library);
  }
  QString RegistryFile() const { return home.filePath(QStringLiteral("pelmora/registry.ini")); }

  QTemporaryDir home;
  void* library = nullptr;
  PelmoraStatus (*canUnloadNow)() = nullptr;
  PelmoraStatus (*getClassObject)(const char*, PelmoraClassFactory**) = nullptr;
  PelmoraStatus (*registerServer)() = nullptr;
  PelmoraStatus (*unregisterServer)() = nullptr;
  const char* (*versionValue)(const char*) = nullptr;
};

TEST_F(ControlFile, RegistersCreatesThroughItsFactoryAndUnregisters) {
  {
    QSettings other(RegistryFile(), QSettings::IniFormat);
    other.setValue(QStringLiteral("CLSID/{00000000-0000-0000-0000-000000000001}/Name"), QStringLiteral("Other"));
  }
  ASSERT_EQ(registerServer(), PELMORA_S_OK);
  {
    QSettings registry(RegistryFile(), QSettings::IniFormat);
    const QString key = QStringLiteral("CLSID/") + QLatin1String(kClassId) + QLatin1Char('/');
    EXPECT_EQ(registry.value(key + QStringLiteral("ProgID")).toString(), QStringLiteral("Orvatel.Pelmora"));
    EXPECT_TRUE(registry.value(key + QStringLiteral("Control")).toBool());
    EXPECT_EQ(registry.value(key + QStringLiteral("MiscStatus")).toUInt(), 0x20191u);
    EXPECT_TRUE(registry.value(key + QStringLiteral("ToolboxBitmap")).toString().endsWith(QStringLiteral(",30000")));
    EXPECT_TRUE(QFile::exists(registry.value(key + QStringLiteral("InprocServer")).toString()));
    EXPECT_FALSE(registry.value(key + QStringLiteral("DefaultInterface")).toString().isEmpty());
    EXPECT_FALSE(registry.value(key + QStringLiteral("DefaultSource")).toString().isEmpty());
    EXPECT_FALSE(registry.value(key + QStringLiteral("TypeLib")).toString().isEmpty());
  }

  EXPECT_EQ(canUnloadNow(), PELMORA_S_OK);
  PelmoraClassFactory* factory = nullptr;
  ASSERT_EQ(getClassObject(kClassId, &factory), PELMORA_S_OK);
  ASSERT_NE(factory, nullptr);
  QWidget container;
  void* created = nullptr;
  ASSERT_EQ(factory->CreateInstance(factory, &container, &created), PELMORA_S_OK);
  auto* control = static_cast<QWidget*>(created);
  ASSERT_NE(control, nullptr);
  EXPECT_STREQ(control->metaObject()->className(), "pelmora::Pelmora");
  EXPECT_EQ(control->parentWidget(), &container);
  factory->Release(factory);
  EXPECT_EQ(canUnloadNow(), PELMORA_S_FALSE);  // the control is alive
  delete control;
  EXPECT_EQ(canUnloadNow(), PELMORA_S_OK);

  ASSERT_EQ(unregisterServer(), PELMORA_S_OK);
  QSettings registry(RegistryFile(), QSettings::IniFormat);
  EXPECT_EQ(registry.allKeys(), QStringList{QStringLiteral("CLSID/{00000000-0000-0000-0000-000000000001}/Name")});
}

TEST_F(ControlFile, RefusesAnotherClass) {
  PelmoraClassFactory* factory = reinterpret_cast<PelmoraClassFactory*>(1);
  EXPECT_EQ(getClassObject("{00000000-0000-0000-0000-000000000001}", &factory), PELMORA_CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(factory, nullptr);
}

TEST_F(ControlFile, KeepsItselfLoadedWhileLocked) {
  PelmoraClassFactory* factory = nullptr;
  ASSERT_EQ(getClassObject(kClassId, &factory), PELMORA_S_OK);
  EXPECT_EQ(factory->LockServer(factory, 1), PELMORA_S_OK);
  factory->Release(factory);
  EXPECT_EQ(canUnloadNow(), PELMORA_S_FALSE);
  EXPECT_EQ(factory->LockServer(factory, 0), PELMORA_S_OK);
  EXPECT_EQ(canUnloadNow(), PELMORA_S_OK);
}

TEST_F(ControlFile, CarriesItsVersionBlock) {
  EXPECT_STREQ(versionValue("ProductName"), "Strelland");
  EXPECT_STREQ(versionValue("FileVersion"), "2.00.0001");
  EXPECT_STREQ(versionValue("ProductVersion"), "2.00.0001");
  EXPECT_STREQ(versionValue("FileVersionNumber"), "2.0.0.1");
  EXPECT_STREQ(versionValue("InternalName"), "Pelmora");
  EXPECT_STREQ(versionValue("OriginalFilename"), "Pelmora.ocx");
  EXPECT_STREQ(versionValue("Language"), "0409");
  EXPECT_STREQ(versionValue("CodePage"), "04B0");
  EXPECT_NE(versionValue("OLESelfRegister"), nullptr);
  EXPECT_EQ(versionValue("CompanyName"), nullptr);
}

}  // namespace
