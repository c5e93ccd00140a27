// Pelmora.ocx through its C entry points alone, as a host that links nothing
// of the control's: loaded with dlopen, it registers, creates a control
// through its factory, reaches every member of the dispatch interface, and
// unregisters; no input ends the host.
#include "pelmoraocx.h"
#include "refusals.h"

#include <QApplication>
#include <QFile>
#include <QMetaMethod>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The registration test builds its registry key from this same string, so the id the factory
// answers to and the id written at registration are held to be one.
const char kClassId[] = "{28835996-4D71-476D-ADD3-92C204E0DBC2}";

// What CreateInstance gave before the host had its QApplication.
PelmoraStatus createdWithoutApplication = PELMORA_S_OK;

// Function is a plain function type such as PelmoraStatus(), so the result is a pointer to it.
// dlsym knows nothing of types: the signature given here has to match the exported one exactly,
// and a name that is not exported comes back null.
template <typename Function>
Function* Entry(void* library, const char* name) {
  return reinterpret_cast<Function*>(dlsym(library, name));
}

class ControlFile : public ::testing::Test {
 protected:
  // The data directory is redirected before the library is loaded, so that registration writes
  // below the temporary directory and not into the user's own data. RTLD_LOCAL keeps the library's
  // symbols out of the global scope, which leaves dlsym as the way to them. A failed assertion
  // here skips the test body, but TearDown still runs.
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
    idOfName = Entry<int32_t(const char*)>(library, "PelmoraIdOfName");
    invoke = Entry<PelmoraStatus(void*, int32_t, int32_t, const void*, void*, char*, uint32_t)>(library, "PelmoraInvoke");
    // All seven entries are checked together, so a test body can call any of them without a null
    // check.
    ASSERT_TRUE(canUnloadNow && getClassObject && registerServer && unregisterServer && versionValue && idOfName &&
                invoke);
  }
  void TearDown() override {
    // The handle is null when SetUp stopped before or at dlopen.
    if (library) dlclose(library);
  }
  // The place where the tests expect the registry, below the XDG_DATA_HOME that SetUp set.
  QString RegistryFile() const { return home.filePath(QStringLiteral("pelmora/registry.ini")); }

  // GoogleTest builds a new fixture for each test, so each one starts with an empty registry, and
  // the directory is removed with the fixture.
  QTemporaryDir home;
  void* library = nullptr;
  PelmoraStatus (*canUnloadNow)() = nullptr;
  PelmoraStatus (*getClassObject)(const char*, PelmoraClassFactory**) = nullptr;
  PelmoraStatus (*registerServer)() = nullptr;
  PelmoraStatus (*unregisterServer)() = nullptr;
  const char* (*versionValue)(const char*) = nullptr;
  int32_t (*idOfName)(const char*) = nullptr;
  PelmoraStatus (*invoke)(void*, int32_t, int32_t, const void*, void*, char*, uint32_t) = nullptr;
};

// A control made through the factory, with a grid of 10 rows and 10 columns.
class HostedControl : public ControlFile {
 protected:
  // The base goes first because it fills getClassObject. The two puts go through the dispatch
  // interface like any other call, and later expectations rest on them: Rows reads back as 10, and
  // 10 fixed rows are too many.
  void SetUp() override {
    ControlFile::SetUp();
    ASSERT_EQ(getClassObject(kClassId, &factory), PELMORA_S_OK);
    void* created = nullptr;
    ASSERT_EQ(factory->CreateInstance(factory, static_cast<QObject*>(&container), &created), PELMORA_S_OK);
    // The control comes back as an untyped pointer and is used from here on as a QWidget only,
    // since its own class is not linked to this test.
    control = static_cast<QWidget*>(created);
    Put("Rows", {10});
    Put("Cols", {10});
  }
  // The order matters: the control's destructor is code inside the library, so it has to run
  // before the base unloads it. Deleting the control also takes it out of its container's
  // children, so the container does not delete it again when the fixture is destroyed.
  void TearDown() override {
    delete control;
    if (factory) factory->Release(factory);
    ControlFile::TearDown();
  }
  // The name is resolved to its id at each call, and the id goes to invoke unchecked, so an
  // unknown name arrives there as -1. No description is asked for: its buffer is null with size 0.
  PelmoraStatus Call(const char* name, int32_t kind, const QVariantList& args, QVariant* result = nullptr) {
    return invoke(control, idOfName(name), kind, &args, result, nullptr, 0);
  }
  PelmoraStatus Put(const char* name, const QVariantList& args) {
    return Call(name, PELMORA_DISPATCH_PROPERTYPUT, args);
  }
  // The signal is looked up by its signature text, because there is no class declaration here to
  // take its address from. The text must be in Qt's normalized form, without spaces or parameter
  // names.
  QMetaMethod PropertyChanged() const {
    return control->metaObject()->method(control->metaObject()->indexOfSignal("PropertyChanged(QString)"));
  }

  PelmoraClassFactory* factory = nullptr;
  QWidget container;
  QWidget* control = nullptr;
};

// Valid arguments for an invokable: the first row and column, a short text.
QVariantList ValidArguments(const QMetaMethod& method) {
  // One argument is made for each parameter, judged by type alone. Parameters (int, int, QString)
  // give {1, 1, "x"}, which names a cell inside the 10 by 10 grid.
  QVariantList args;
  for (int i = 0; i < method.parameterCount(); ++i) {
    args.append(method.parameterMetaType(i).id() == QMetaType::QString ? QVariant(QStringLiteral("x")) : QVariant(1));
  }
  return args;
}

TEST_F(ControlFile, RegistersCreatesThroughItsFactoryAndUnregisters) {
  {
    // Another server's entry is planted first, to show that neither registering nor unregistering
    // touches it. The inner scope is needed: QSettings writes its pending values when destroyed,
    // so the file is complete before registerServer runs.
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
  ASSERT_EQ(factory->CreateInstance(factory, static_cast<QObject*>(&container), &created), PELMORA_S_OK);
  auto* control = static_cast<QWidget*>(created);
  ASSERT_NE(control, nullptr);
  EXPECT_STREQ(control->metaObject()->className(), "pelmora::Pelmora");
  EXPECT_EQ(control->parentWidget(), &container);
  // The factory is released before the question is asked, so the S_FALSE that follows is owed to
  // the living control and not to a held factory.
  factory->Release(factory);
  EXPECT_EQ(canUnloadNow(), PELMORA_S_FALSE);  // the control is alive
  // Deleted by hand, ahead of its container, so that the count can be seen to fall back.
  delete control;
  EXPECT_EQ(canUnloadNow(), PELMORA_S_OK);

  ASSERT_EQ(unregisterServer(), PELMORA_S_OK);
  QSettings registry(RegistryFile(), QSettings::IniFormat);
  // The whole key list is compared, so a single value left behind by unregistering fails the test
  // just as a lost foreign entry does.
  EXPECT_EQ(registry.allKeys(), QStringList{QStringLiteral("CLSID/{00000000-0000-0000-0000-000000000001}/Name")});
}

TEST_F(ControlFile, RefusesAnotherClass) {
  // The pointer starts out non-null so that the check below proves the refusal cleared it. It is
  // never dereferenced.
  PelmoraClassFactory* factory = reinterpret_cast<PelmoraClassFactory*>(1);
  EXPECT_EQ(getClassObject("{00000000-0000-0000-0000-000000000001}", &factory), PELMORA_CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(factory, nullptr);
}

TEST_F(ControlFile, KeepsItselfLoadedWhileLocked) {
  PelmoraClassFactory* factory = nullptr;
  ASSERT_EQ(getClassObject(kClassId, &factory), PELMORA_S_OK);
  EXPECT_EQ(factory->LockServer(factory, 1), PELMORA_S_OK);
  factory->Release(factory);
  // No control was created in this test, so the lock is what keeps the answer at S_FALSE, and
  // taking it back turns the answer to S_OK.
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
  // Here only the presence of the name counts. A name that the block does not hold gives null, as
  // CompanyName does next.
  EXPECT_NE(versionValue("OLESelfRegister"), nullptr);
  EXPECT_EQ(versionValue("CompanyName"), nullptr);
}

TEST_F(ControlFile, CreatesNothingWithoutAnApplicationOffItsThreadOrUnderANonWidget) {
  // The value was recorded by main, since an application exists by the time any test runs. It
  // starts as PELMORA_S_OK, so if main never reached CreateInstance this expectation fails instead
  // of passing unnoticed.
  EXPECT_EQ(createdWithoutApplication, PELMORA_E_UNEXPECTED);
  PelmoraClassFactory* factory = nullptr;
  ASSERT_EQ(getClassObject(kClassId, &factory), PELMORA_S_OK);
  void* created = reinterpret_cast<void*>(1);
  PelmoraStatus onAnotherThread = PELMORA_S_OK;
  // The thread is joined before its results are read, so the captured locals outlive it and there
  // is no race on them.
  std::thread([&] { onAnotherThread = factory->CreateInstance(factory, nullptr, &created); }).join();
  EXPECT_EQ(onAnotherThread, PELMORA_E_UNEXPECTED);
  EXPECT_EQ(created, nullptr);
  QObject notAWidget;
  EXPECT_EQ(factory->CreateInstance(factory, &notAWidget, &created), PELMORA_E_INVALIDARG);
  EXPECT_EQ(created, nullptr);
  EXPECT_EQ(factory->CreateInstance(factory, nullptr, nullptr), PELMORA_E_POINTER);
  factory->Release(factory);
  // None of the refused creations may leave a count behind, or the library could never be
  // unloaded.
  EXPECT_EQ(canUnloadNow(), PELMORA_S_OK);
}

TEST_F(HostedControl, ReachesEveryMemberByNameAndIdAndGetsItsStatus) {
  const QMetaObject& meta = *control->metaObject();
  // Starting at the offset limits the walk to what the control's own class declares and leaves out
  // the properties of QWidget and QObject.
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    // The prefix test leaves out both LastErrorNumber and LastErrorDescription.
    if (QByteArray(property.name()).startsWith("LastError")) continue;
    SCOPED_TRACE(property.name());
    ASSERT_NE(idOfName(property.name()), -1);
    QVariant value;
    EXPECT_EQ(Call(property.name(), PELMORA_DISPATCH_PROPERTYGET, {}, &value), PELMORA_S_OK);
    EXPECT_TRUE(value.isValid());
    // The value just read is put back, so every type is served without a table of samples. A font
    // has to be put by reference, the others by value.
    const int32_t kind = property.metaType().id() == QMetaType::QFont ? PELMORA_DISPATCH_PROPERTYPUTREF
                                                                       : PELMORA_DISPATCH_PROPERTYPUT;
    EXPECT_EQ(Call(property.name(), kind, {value}), PELMORA_S_OK);
  }
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    // Signals and slots are in the same list and are passed over.
    if (method.methodType() != QMetaMethod::Method) continue;
    SCOPED_TRACE(method.name().constData());
    pelmora::test::Access access = pelmora::test::Access::Get;
    const QByteArray name = pelmora::test::MemberName(method.name(), access);
    ASSERT_NE(idOfName(name.constData()), -1);
    // A method without parameters is called as a method whatever its access. With parameters, the
    // access decides: a put taking (1, 1, "x") goes as PROPERTYPUT, a get taking (1, 1) as
    // PROPERTYGET.
    const int32_t kind = method.parameterCount() == 0          ? PELMORA_DISPATCH_METHOD
                         : access == pelmora::test::Access::Put ? PELMORA_DISPATCH_PROPERTYPUT
                                                                : PELMORA_DISPATCH_PROPERTYGET;
    QVariant result;
    EXPECT_EQ(Call(name.constData(), kind, ValidArguments(method), &result), PELMORA_S_OK);
  }
}

TEST_F(HostedControl, GetsTheFailureOfEveryRefusedValueAsItsStatusAndChangesNothing) {
  // One spy watches the whole loop, so the count of 0 at the end covers every refusal.
  QSignalSpy notified(control, PropertyChanged());
  for (const pelmora::test::Refusal& refusal : pelmora::test::Refusals()) {
    SCOPED_TRACE(refusal.name);
    const bool isGet = refusal.access == pelmora::test::Access::Get;
    const QVariantMap before = pelmora::test::Snapshot(*control);
    // The buffer is filled beforehand so that a description that was never written can be told
    // from a real one.
    char description[64] = "stale";
    QVariant result;
    const PelmoraStatus status =
        invoke(control, idOfName(refusal.name), isGet ? PELMORA_DISPATCH_PROPERTYGET : PELMORA_DISPATCH_PROPERTYPUT,
               &refusal.arguments, &result, description, sizeof description);
    // The status must be the one built from the error number, and taking the number out of it
    // again must give the same number.
    EXPECT_EQ(status, PELMORA_ERROR_STATUS(refusal.number));
    EXPECT_EQ(PELMORA_ERROR_NUMBER(status), refusal.number);
    EXPECT_GT(std::strlen(description), 0u);
    EXPECT_STRNE(description, "stale");
    EXPECT_EQ(pelmora::test::Snapshot(*control), before);
  }
  EXPECT_EQ(notified.count(), 0);
}

TEST_F(HostedControl, TurnsEveryBadCallIntoAStatus) {
  QWidget notAControl;
  const QVariantList one{1};
  // Four bytes leave room for three characters and the terminating null.
  char description[4];
  EXPECT_EQ(invoke(nullptr, idOfName("Rows"), PELMORA_DISPATCH_PROPERTYPUT, &one, nullptr, nullptr, 0),
            PELMORA_E_POINTER);
  EXPECT_EQ(invoke(&notAControl, idOfName("Rows"), PELMORA_DISPATCH_PROPERTYPUT, &one, nullptr, nullptr, 0),
            PELMORA_E_POINTER);
  EXPECT_EQ(invoke(control, idOfName("Rows"), 3, &one, nullptr, nullptr, 0), PELMORA_E_INVALIDARG);
  EXPECT_EQ(invoke(control, 0x12345, PELMORA_DISPATCH_METHOD, nullptr, nullptr, description, sizeof description),
            PELMORA_ERROR_STATUS(438));
  EXPECT_EQ(std::strlen(description), 3u);  // cut to the buffer, and ended
  EXPECT_EQ(invoke(control, idOfName("Rows"), PELMORA_DISPATCH_PROPERTYPUT, nullptr, nullptr, nullptr, 0),
            PELMORA_ERROR_STATUS(450));
  EXPECT_EQ(idOfName(nullptr), -1);
  EXPECT_EQ(idOfName("NoSuchMember"), -1);
  // Names are matched without regard to case.
  EXPECT_EQ(idOfName("rowsel"), idOfName("Rowsel"));
  PelmoraStatus offThread = PELMORA_S_OK;
  std::thread([&] {
    offThread = invoke(control, idOfName("Rows"), PELMORA_DISPATCH_PROPERTYPUT, &one, nullptr, nullptr, 0);
  }).join();
  EXPECT_EQ(offThread, PELMORA_E_UNEXPECTED);
  QVariant rows;
  EXPECT_EQ(Call("Rows", PELMORA_DISPATCH_PROPERTYGET, {}, &rows), PELMORA_S_OK);
  // Several of the refused calls carried the argument 1 for Rows. The count still being 10 shows
  // that none of them took effect.
  EXPECT_EQ(rows, QVariant(10));
}

TEST_F(HostedControl, TellsTheLastErrorThroughTheQObjectItHandsOut) {
  // setProperty answers true because the property exists and takes an int, even though the grid
  // refuses 10 fixed rows out of 10. The refusal shows only in the last error, 380, and in
  // FixedRows still being 1.
  EXPECT_TRUE(control->setProperty("FixedRows", 10));
  EXPECT_EQ(control->property("LastErrorNumber"), QVariant(380));
  EXPECT_FALSE(control->property("LastErrorDescription").toString().isEmpty());
  EXPECT_EQ(control->property("FixedRows"), QVariant(1));
  // A call that succeeds sets the last error number back to 0.
  EXPECT_TRUE(QMetaObject::invokeMethod(control, "DataToGraph"));
  EXPECT_EQ(control->property("LastErrorNumber"), QVariant(0));
}

}  // namespace

// The order is the point: the early attempt must come before QApplication is constructed, and
// QApplication before the tests run, because the fixtures hold widgets. The platform falls back to
// offscreen only if the environment names none, so the tests also run without a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A factory asked for a control before the host has its QApplication.
  if (void* library = dlopen(PELMORA_OCX_FILE, RTLD_NOW | RTLD_LOCAL)) {
    auto* getClassObject = Entry<PelmoraStatus(const char*, PelmoraClassFactory**)>(library, "DllGetClassObject");
    PelmoraClassFactory* factory = nullptr;
    if (getClassObject && getClassObject(kClassId, &factory) == PELMORA_S_OK) {
      void* created = nullptr;
      createdWithoutApplication = factory->CreateInstance(factory, nullptr, &created);
      factory->Release(factory);
    }
    dlclose(library);
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
